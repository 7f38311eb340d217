// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DesktopHostFile.hpp"
#include "engine/Store.hpp"

// The real game in a real window on a virtual X display: the driver says
// where a control is, xdotool clicks there like a player, and the game
// answers as it would to a player.
namespace {

namespace fs = std::filesystem;

bool OnPath(const char* tool) {
    std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

std::string Output(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int* in = nullptr,
            int* out = nullptr, const std::string& errors = "/dev/null") {
    int toChild[2] = {-1, -1}, fromChild[2] = {-1, -1};
    if (in && pipe(toChild) != 0) return -1;
    if (out && pipe(fromChild) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        if (in) dup2(toChild[0], 0), close(toChild[1]);
        if (out) dup2(fromChild[1], 1), close(fromChild[0]);
        int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(err, 2);
        for (auto& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (in) close(toChild[0]), *in = toChild[1];
    if (out) close(fromChild[1]), *out = fromChild[0];
    return pid;
}

// Waits for an outside process's work (the X server starting, an event
// reaching the window), never for game time: the game's clock moves only by
// the driver's "wait".
template <class F> bool Eventually(F done, int tries = 100) {
    for (int i = 0; i < tries; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

struct Game {
    pid_t pid = -1;
    int in = -1, out = -1;
    std::string buffer;
    std::string Ask(const std::string& command) {
        std::string line = command + "\n";
        if (write(in, line.data(), line.size()) != ssize_t(line.size())) return "";
        for (;;) {
            auto nl = buffer.find('\n');
            if (nl != std::string::npos) {
                std::string reply = buffer.substr(0, nl);
                buffer.erase(0, nl + 1);
                return reply;
            }
            char chunk[512];
            ssize_t n = read(out, chunk, sizeof chunk);
            if (n <= 0) return "";
            buffer.append(chunk, size_t(n));
        }
    }
};

}  // namespace

class WindowEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed (apt-get install xvfb xdotool)";
        // Xvfb picks a free display itself and says which (-displayfd): tests
        // running side by side never share an X server.
        int xout = -1;
        xvfb =
            Spawn({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, {}, nullptr, &xout);
        ASSERT_GT(xvfb, 0);
        std::string number;
        ASSERT_TRUE(Eventually([&] {
            pollfd p{xout, POLLIN, 0};
            char c;
            while (poll(&p, 1, 0) > 0 && read(xout, &c, 1) == 1) {
                if (c == '\n') return !number.empty();
                number += c;
            }
            return false;
        })) << "Xvfb did not start";
        close(xout);
        name = ":" + number;
        data = fs::temp_directory_path() / ("burger-window-" + std::to_string(getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        env = {"DISPLAY=" + name, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
        Launch();
    }
    // Starts the game on the data folder and waits for its main menu and its
    // window; the desktop host's sample advert is on unless asked otherwise
    // (the advert's test needs it).
    void Launch(bool sampleAdvert = true) {
        const std::string settings =
            DesktopHostFile(data, sampleAdvert ? WithSampleAdvert() : nlohmann::json::object());
        g = Game{};
        g.pid = Spawn({BURGER_BINARY, "--driver", "--agreed", "--data", data.string(), "--seed", "7", "--host-settings",
                       settings},
                      env, &g.in, &g.out);
        ASSERT_GT(g.pid, 0);
        // Through the start chain to the main menu on the game's own clock.
        EXPECT_EQ(g.Ask("wait 8"), "ok");
        ASSERT_EQ(g.Ask("scene"), "MainScene");
        ASSERT_TRUE(Eventually([&] {
            window = Output("DISPLAY=" + name + " xdotool search --onlyvisible --pid " + std::to_string(g.pid) +
                            " 2>/dev/null | head -1");
            return !window.empty();
        })) << "the game's window did not show";
    }
    // xdotool on the test's display, on the game's window.
    std::string X(const std::string& command) {
        return Output("DISPLAY=" + name + " xdotool " + command + " 2>/dev/null");
    }
    // The pointer over the window gives it the keyboard (no window manager here).
    void Key(const std::string& keys) { X("mousemove --window " + window + " 5 5 key " + keys); }
    // The game quits by itself: its exit status, once it has gone.
    int Ended() {
        int status = 0;
        bool ended = Eventually([&] { return waitpid(g.pid, &status, WNOHANG) == g.pid; });
        if (!ended) kill(g.pid, SIGKILL), waitpid(g.pid, &status, 0);
        close(g.in);
        close(g.out);
        g.pid = -1;
        return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A stored value, read by a later headless run on the same folder.
    std::string StoredLater(const std::string& key) {
        return Output("echo 'pref " + key + "' | '" + BURGER_BINARY + "' --headless --agreed --data '" + data.string() +
                      "' 2>/dev/null");
    }
    void TearDown() override {
        if (g.pid > 0) {
            g.Ask("exit");
            close(g.in);
            int status = 0;
            bool ended = Eventually([&] { return waitpid(g.pid, &status, WNOHANG) == g.pid; });
            if (!ended) kill(g.pid, SIGKILL), waitpid(g.pid, &status, 0);
            EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0);
            close(g.out);
        }
        if (xvfb > 0) {
            kill(xvfb, SIGTERM);
            waitpid(xvfb, nullptr, 0);
        }
        if (!data.empty()) fs::remove_all(data);
    }
    // Clicks the middle of the object, where the driver says it is in the window.
    void Click(const std::string& path) {
        std::string rect = g.Ask("rect " + path);
        std::istringstream r(rect);
        float x = 0, y = 0, w = 0, h = 0;
        ASSERT_TRUE(r >> x >> y >> w >> h) << rect;
        ASSERT_GT(w, 10);
        std::string click = "DISPLAY=" + name + " xdotool mousemove --window " + window + " " +
            std::to_string(int(x + w / 2)) + " " + std::to_string(int(y + h / 2)) + " click 1";
        ASSERT_EQ(std::system(click.c_str()), 0);
    }
    // Lets the game run until `done` holds (the click has to travel through the X server).
    template <class F> bool Soon(F done) {
        return Eventually([&] {
            g.Ask("wait 0.2");
            return done();
        });
    }

    std::string name, window;
    std::vector<std::string> env;
    pid_t xvfb = -1;
    fs::path data;
    Game g;
};

// The window's title follows the language, and reads right both as the
// desktop's UTF-8 name and as the old-style WM_NAME (Latin-1 where the title
// is, compound text otherwise: SDL's own was UTF-8 bytes marked as Latin-1).
TEST_F(WindowEndToEnd, TheTitleReadsRightInBothPropertiesAndFollowsTheLanguage) {
    if (!OnPath("xprop")) GTEST_SKIP() << "xprop is not installed (apt-get install x11-utils)";
    const struct {
        const char* language;
        const char* oldStyle;
        const char* utf8;
    } cases[] = {
        {"en", "WM_NAME(STRING) = \"Burger Kitchen\"", "_NET_WM_NAME(UTF8_STRING) = \"Burger Kitchen\""},
        {"zh", "WM_NAME(COMPOUND_TEXT) = \"汉堡大师\"", "_NET_WM_NAME(UTF8_STRING) = \"汉堡大师\""},
        {"en", "WM_NAME(STRING) = \"Burger Kitchen\"", "_NET_WM_NAME(UTF8_STRING) = \"Burger Kitchen\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_EQ(g.Ask(std::string("language ") + c.language), c.language);
        std::string title;
        // xprop decodes the text in a UTF-8 locale, the one this machine has.
        EXPECT_TRUE(Eventually([&] {
            g.Ask("frames 2");
            title = Output("LC_ALL=C.UTF-8 DISPLAY=" + name + " xprop -id " + window + " WM_NAME _NET_WM_NAME");
            return title.find(c.oldStyle) != std::string::npos;
        })) << title;
        EXPECT_NE(title.find(c.utf8), std::string::npos) << title;
    }
}

// A second copy started on the same data folder says in a window of its own
// (and on standard error) that the game is already running, and goes once
// the player has read it; the first plays on.
// It speaks the desktop's language (the store is the running copy's).
TEST_F(WindowEndToEnd, ASecondCopyOnTheSameFolderSaysInAWindowThatTheGameRuns) {
    for (auto [locale, title] :
         {std::pair{"LANG=C.UTF-8", "汉堡大师"}, std::pair{"LANG=en_US.UTF-8", "Burger Kitchen"}}) {
        SCOPED_TRACE(locale);
        const std::string errors = (data / "second-stderr.txt").string();
        std::vector<std::string> secondEnv = env;
        secondEnv.push_back(locale);
        pid_t second = Spawn({BURGER_BINARY, "--agreed", "--data", data.string()}, secondEnv, nullptr, nullptr, errors);
        ASSERT_GT(second, 0);
        std::string box;
        ASSERT_TRUE(Eventually([&] {
            box = Output("DISPLAY=" + name + " xdotool search --onlyvisible --pid " + std::to_string(second) +
                         " 2>/dev/null | head -1");
            return !box.empty();
        })) << "no message showed";
        EXPECT_EQ(Output("DISPLAY=" + name + " xdotool getwindowname " + box), title);
        int status = 0;
        EXPECT_EQ(waitpid(second, &status, WNOHANG), 0) << "the second copy did not wait for the player";
        // The player reads it and presses Return (its one button's key).
        bool ended = Eventually(
            [&] {
            std::system(("DISPLAY=" + name + " xdotool mousemove --window " + box + " 20 20 key Return").c_str());
            return waitpid(second, &status, WNOHANG) == second;
            },
            50);
        if (!ended) kill(second, SIGKILL), waitpid(second, &status, 0);
        EXPECT_TRUE(ended) << "the message box did not close";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
        EXPECT_NE(Output("cat '" + errors + "'").find("already running"), std::string::npos);
        EXPECT_EQ(g.Ask("scene"), "MainScene");
    }
}

// Endings from outside that the window gets no close event for: a terminal's
// hang-up, Ctrl+\\, and the X server going away. Each runs the quit-time save
// (the championship's rest and its moment are stored) and says why.
TEST_F(WindowEndToEnd, EndingsWithoutAWindowCloseRunTheQuitTimeSave) {
    struct Case {
        const char* name;
        const char* logged;
    };
    const Case cases[] = {{"SIGHUP", "the game ends on SIGHUP"},
                          {"SIGQUIT", "the game ends on SIGQUIT"},
                          {"XServerGone", "the connection to the X server was lost"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (g.pid < 0) SetUp();
        ASSERT_GT(g.pid, 0);
        const std::string name(c.name);
        if (name == "SIGHUP") kill(g.pid, SIGHUP);
        else if (name == "SIGQUIT") kill(g.pid, SIGQUIT);
        else kill(xvfb, SIGKILL), waitpid(xvfb, nullptr, 0), xvfb = -1;
        int status = 0;
        const bool ended = Eventually([&] { return waitpid(g.pid, &status, WNOHANG) == g.pid; });
        if (!ended) kill(g.pid, SIGKILL), waitpid(g.pid, &status, 0);
        EXPECT_TRUE(ended) << "the game did not end";
        close(g.in);
        close(g.out);
        g = Game{};
        const std::string log = Output("cat '" + (data / "burger.log").string() + "'");
        EXPECT_NE(log.find(std::string(c.logged) + "; the quit-time save runs"), std::string::npos)
            << log.substr(log.size() > 800 ? log.size() - 800 : 0);
        EXPECT_NE(log.find("OnApplicationQuit"), std::string::npos);
        Store store;
        store.Open((data / "prefs.db").string());
        EXPECT_TRUE(store.HasKey("VremeQuit"));
        store.Close();
        if (xvfb > 0) kill(xvfb, SIGTERM), waitpid(xvfb, nullptr, 0), xvfb = -1;
        fs::remove_all(data);
    }
}

TEST_F(WindowEndToEnd, ClickOnThePlayButtonLeavesTheMainMenu) {
    // The tap opens the first level (a fresh save has not passed the tutorial).
    // A busy X server can drop a click sent just as the window maps, so the
    // player clicks again, as a person would, up to three times.
    std::string scene;
    bool left = false;
    for (int attempt = 0; attempt < 3 && !left; ++attempt) {
        Click("Canvas/Menus/MainMenu/AnimationHolder/ButtonPlay");
        left = Eventually(
            [&] {
            g.Ask("wait 0.2");
            scene = g.Ask("scene");
            return scene != "MainScene";
            },
            40);
    }
    EXPECT_TRUE(left) << "still on the main menu after three clicks";
    EXPECT_TRUE(scene == "LoadingGamePlayScene" || scene == "GamePlay") << scene;
}

// The desktop host pushes its sample advert when the settings open; the
// player clicks its action button and closes it with the mouse.
TEST_F(WindowEndToEnd, SampleAdvertIsDrawnClickedAndClosedWithTheMouse) {
    Click("Canvas/Menus/MainMenu/AnimationHolder/ButtonSettings");
    ASSERT_TRUE(Soon([&] { return g.Ask("active NativeAd") == "1"; })) << "the sample advert did not show";
    ASSERT_EQ(g.Ask("settle"), "ok");
    ASSERT_EQ(g.Ask("sprite AdImage").rfind("downloaded/", 0), 0u) << "the sample advert's picture did not arrive";
    g.Ask("log");
    Click("AdBtn");
    std::string log;
    EXPECT_TRUE(Soon([&] {
        log += g.Ask("log");
        return log.find("点击广告") != std::string::npos;
    })) << log;
    EXPECT_NE(log.find("点击下载按钮"), std::string::npos) << log;
    Click("AdCloseIcon");
    EXPECT_TRUE(Soon([&] { return g.Ask("active NativeAd") == "0"; })) << "the advert did not close";
}

// Ctrl+Q quits from anywhere, here in the middle of a shift, and saves as the
// window's close does (the quit-time save writes the championship's moment).
TEST_F(WindowEndToEnd, CtrlQQuitsFromTheKitchenAndSaves) {
    ASSERT_EQ(g.Ask("set GlobalVariables.tutorialPassed true"), "ok");
    ASSERT_EQ(g.Ask("load GamePlay"), "ok");
    ASSERT_EQ(g.Ask("wait 3"), "ok");
    ASSERT_EQ(g.Ask("scene"), "GamePlay");
    ASSERT_EQ(g.Ask("pref VremeQuit"), "missing");
    Key("ctrl+q");
    // The game runs its frames by itself meanwhile; the driver's input stays open.
    EXPECT_EQ(Ended(), 0) << "the game did not quit";
    EXPECT_NE(StoredLater("VremeQuit"), "missing");
}

// The window comes back at the size and place it was left in, and filling the
// screen if it was; the settings' switch shows and changes it, as F11 does.
// Only a window manager makes a window fill the screen: this one runs under IceWM.
TEST_F(WindowEndToEnd, TheWindowComesBackAsItWasLeft) {
    if (!OnPath("icewm")) GTEST_SKIP() << "no window manager to fill the screen with (apt-get install icewm)";
    struct Manager {
        pid_t pid;
        ~Manager() {
            if (pid > 0) kill(pid, SIGTERM), waitpid(pid, nullptr, 0);
        }
    } manager{Spawn({"icewm"}, env)};
    ASSERT_GT(manager.pid, 0);
    // The game starts on a desktop with its window manager already there,
    // and with no advert over the settings, as a desktop has.
    ASSERT_EQ(g.Ask("exit"), "ok");
    ASSERT_EQ(Ended(), 0);
    Launch(false);
    const std::string kSwitch =
        "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/ContentHolder/FullscreenRow/FullscreenSwitch";
    auto geometry = [&] { return X("getwindowgeometry " + window); };
    auto size = [&](const char* wh) { return geometry().find(std::string("Geometry: ") + wh) != std::string::npos; };
    auto switchShows = [&](const char* state) {
        return g.Ask("sprite " + kSwitch) == std::string("ui/toggle_") + state;
    };
    ASSERT_TRUE(Soon([&] {
        X("windowsize " + window + " 800 450");
        return size("800x450");
    })) << geometry();
    const std::string placed = geometry();
    // A busy X server can drop a click: the player clicks again, as a person would.
    auto clickUntil = [&](const std::string& path, auto done) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            Click(path);
            if (Eventually(
                    [&] {
                g.Ask("wait 0.2");
                return done();
                    },
                    30))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(clickUntil("Canvas/Menus/MainMenu/AnimationHolder/ButtonSettings",
                           [&] { return g.Ask("active " + kSwitch) == "1"; }));
    EXPECT_TRUE(switchShows("off")) << g.Ask("sprite " + kSwitch);
    EXPECT_TRUE(clickUntil(kSwitch, [&] { return switchShows("on") && size("1280x800"); })) << geometry();
    Key("F11");
    EXPECT_TRUE(Soon([&] { return switchShows("off") && size("800x450"); })) << geometry();
    Key("F11");
    EXPECT_TRUE(Soon([&] { return switchShows("on") && size("1280x800"); })) << geometry();
    Key("ctrl+q");
    ASSERT_EQ(Ended(), 0);
    // The window it fills the screen from is what is kept.
    EXPECT_EQ(StoredLater("Window width") + " " + StoredLater("Window height"), "800 450");
    EXPECT_EQ(StoredLater("Window fullscreen"), "1");

    Launch(false);
    EXPECT_TRUE(Soon([&] { return size("1280x800"); })) << "fullscreen came back: " << geometry();
    // The third launch asks for a rating; the player declines.
    ASSERT_EQ(g.Ask("call Canvas/PopUps/PopUpRate Rate NoThanks"), "ok");
    ASSERT_TRUE(clickUntil("Canvas/Menus/MainMenu/AnimationHolder/ButtonSettings",
                           [&] { return g.Ask("active " + kSwitch) == "1"; }));
    EXPECT_TRUE(Soon([&] { return switchShows("on"); }));
    EXPECT_TRUE(clickUntil(kSwitch, [&] { return switchShows("off") && size("800x450"); })) << geometry();
    EXPECT_EQ(geometry(), placed) << "the window is where it was left";
    Key("ctrl+q");
    ASSERT_EQ(Ended(), 0);
    EXPECT_EQ(StoredLater("Window fullscreen"), "0");

    // Left as a window, it comes back exactly there (not a title bar lower).
    Launch(false);
    EXPECT_TRUE(Soon([&] { return geometry() == placed; })) << geometry() << "\nnot\n" << placed;
}

// Keys pressed on the X server move the focus ring over the main menu and
// press the button it shows; the ring is drawn in the window, inside it. A
// virtual gamepad plugged in through SDL then backs out and plays on.
TEST_F(WindowEndToEnd, KeysAndAVirtualGamepadPlayTheMenusInTheWindow) {
    ASSERT_EQ(g.Ask("set GlobalVariables.tutorialPassed true"), "ok");
    auto key = [&](const char* k) {
        ASSERT_EQ(std::system(("DISPLAY=" + name + " xdotool mousemove --window " + window + " 5 5 key " + k).c_str()),
                  0);
    };
    key("Tab");
    ASSERT_TRUE(Soon([&] { return g.Ask("focus") != "none"; })) << "the ring did not show";
    EXPECT_EQ(g.Ask("focus"), "Canvas/Menus/MainMenu/AnimationHolder/ButtonPlay");
    const std::string shot = (data / "ring.png").string();
    ASSERT_EQ(g.Ask("screenshot " + shot), "ok");
    std::istringstream r(g.Ask("rect InputFocus/Ring"));
    float x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(r >> x >> y >> w >> h);
    SDL_Surface* raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* pic = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(pic, nullptr);
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    EXPECT_LE(x + w, float(pic->w));
    EXPECT_LE(y + h, float(pic->h));
    // Its bright band runs round the button: along the top edge, a few pixels in.
    int bright = 0, looked = 0;
    for (int px = int(x) + 8; px < int(x + w) - 8; ++px, ++looked)
        for (int py = int(y); py < int(y) + 8; ++py) {
            const Uint32 c = static_cast<const Uint32*>(pic->pixels)[py * (pic->pitch / 4) + px];
            const int cr = (c >> 16) & 255, cg = (c >> 8) & 255, cb = c & 255;
            if (cr > 200 && cg > 160 && cb < 90) {
                ++bright;
                break;
            }
        }
    SDL_FreeSurface(pic);
    EXPECT_GT(bright, looked * 9 / 10) << "the ring's band along its top edge";
    key("Return");
    ASSERT_TRUE(Soon([&] { return g.Ask("active Canvas/Menus/WorldChooserMenu") == "1"; }))
        << "Return did not press the play button";

    ASSERT_EQ(g.Ask("pad attach"), "ok");
    EXPECT_NE(g.Ask("log").find("gamepad plugged in"), std::string::npos);
    g.Ask("wait 2");
    ASSERT_EQ(g.Ask("pad b"), "ok");
    EXPECT_TRUE(Soon([&] { return g.Ask("active Canvas/Menus/WorldChooserMenu") == "0"; })) << "B did not go back";
    ASSERT_EQ(g.Ask("pad a"), "ok");
    EXPECT_TRUE(Soon([&] { return g.Ask("active Canvas/Menus/WorldChooserMenu") == "1"; })) << "A did not press";
    ASSERT_EQ(g.Ask("pad detach"), "ok");
    EXPECT_NE(g.Ask("log").find("gamepad unplugged"), std::string::npos);
    EXPECT_EQ(g.Ask("pad a").rfind("error: no virtual gamepad", 0), 0u);
}

#endif
