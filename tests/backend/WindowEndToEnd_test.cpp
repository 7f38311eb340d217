// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include <fcntl.h>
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

// The real game in a real window on a virtual X display: the driver says
// where the main menu's play button is, xdotool clicks there like a player,
// and the game leaves the main menu.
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

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int* in = nullptr, int* out = nullptr) {
    int toChild[2] = {-1, -1}, fromChild[2] = {-1, -1};
    if (in && pipe(toChild) != 0) return -1;
    if (out && pipe(fromChild) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        if (in) dup2(toChild[0], 0), close(toChild[1]);
        if (out) dup2(fromChild[1], 1), close(fromChild[0]);
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 2);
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

TEST(WindowEndToEnd, ClickOnThePlayButtonLeavesTheMainMenu) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed (apt-get install xvfb xdotool)";
    int display = 0;
    for (int d = 140; d < 180; ++d)
        if (!fs::exists("/tmp/.X" + std::to_string(d) + "-lock") && !fs::exists("/tmp/.X11-unix/X" + std::to_string(d))) {
            display = d;
            break;
        }
    ASSERT_NE(display, 0) << "no free X display number";
    std::string name = ":" + std::to_string(display);
    pid_t xvfb = Spawn({"Xvfb", name, "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, {});
    ASSERT_GT(xvfb, 0);
    ASSERT_TRUE(Eventually([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(display)); })) << "Xvfb did not start";

    auto data = fs::temp_directory_path() / ("burger-window-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    Game g;
    std::vector<std::string> env{"DISPLAY=" + name, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
    g.pid = Spawn({BURGER_BINARY, "--driver", "--agreed", "--data", data.string(), "--seed", "7"}, env, &g.in, &g.out);
    ASSERT_GT(g.pid, 0);

    // Through the start chain to the main menu on the game's own clock.
    EXPECT_EQ(g.Ask("wait 8"), "ok");
    ASSERT_EQ(g.Ask("scene"), "MainScene");
    std::string rect = g.Ask("rect Canvas/Menus/MainMenu/AnimationHolder/ButtonPlay");
    std::istringstream r(rect);
    float x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(r >> x >> y >> w >> h) << rect;
    ASSERT_GT(w, 10);
    std::string window;
    ASSERT_TRUE(Eventually([&] {
        window = Output("DISPLAY=" + name + " xdotool search --onlyvisible --pid " + std::to_string(g.pid) + " 2>/dev/null | head -1");
        return !window.empty();
    })) << "the game's window did not show";
    std::string click = "DISPLAY=" + name + " xdotool mousemove --window " + window + " " + std::to_string(int(x + w / 2)) + " " +
                        std::to_string(int(y + h / 2)) + " click 1";
    ASSERT_EQ(std::system(click.c_str()), 0);
    // The tap opens the first level (a fresh save has not passed the tutorial).
    std::string scene;
    EXPECT_TRUE(Eventually([&] {
        g.Ask("wait 0.5");
        scene = g.Ask("scene");
        return scene != "MainScene";
    })) << "still on the main menu after the click";
    EXPECT_TRUE(scene == "LoadingGamePlayScene" || scene == "GamePlay") << scene;

    g.Ask("exit");
    close(g.in);
    int status = 0;
    bool ended = Eventually([&] { return waitpid(g.pid, &status, WNOHANG) == g.pid; });
    if (!ended) kill(g.pid, SIGKILL), waitpid(g.pid, &status, 0);
    EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(g.out);
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    fs::remove_all(data);
}

#endif
