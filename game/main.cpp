/*
 * Reads the command line, settles the game data and progress folders, takes the lock on the
 * progress folder and then runs the game in a window or under the headless driver. The order in
 * main matters: the stand-alone commands return before a folder is chosen, the umask is set before
 * the progress folder is prepared, and the lock is settled before the window or an engine starts.
 * Exit code 2 stands for a command-line mistake or a progress folder that cannot be prepared, 1
 * for a second copy on the same folder.
 */
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "channel/DesktopHost.hpp"
#include "channel/NPrivacyPolicy.hpp"
#include "channel/RecordingHost.hpp"
#include "engine/AssetsFolder.hpp"
#include "engine/EndingSignals.hpp"
#include "engine/Engine.hpp"
#include "engine/InstanceLock.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressFolder.hpp"
#include "engine/Store.hpp"
#include "engine/Translator.hpp"
#include "game/Driver.hpp"
#include "game/GzipCommand.hpp"
#include "game/LeakSuppressions.hpp"
#include "game/WindowLoop.hpp"
#include "game/WindowModule.hpp"
#include "menus/Rate.hpp"
#include "state/LanguageChoice.hpp"

namespace {
// Set while the program's globals are initialised and not in main, so the time handed to runWindow
// also counts option parsing, the folder checks and the lock.
const auto kProcessStart = std::chrono::steady_clock::now();
// Not translated: it serves --version and the error box that can appear before a translator
// exists.
constexpr const char* kGameName = "Burger Kitchen";

void Usage() {
    // The text is itself the printf format, so a percent sign added to it has to be doubled.
    std::printf("usage: burger [--headless | --driver] [--agreed] [--verbose] [--data DIR] [--assets DIR] [--seed N]\n"
                "              [--bundles L] [--desktop-host] [--host-settings FILE] [--lang zh|en]\n"
                "       burger --gzip IN OUT | --gunzip IN OUT\n"
                "       burger --version | --help\n"
                "\n"
                "Every option that takes a value also takes it after an equals sign: --data=DIR.\n"
                "\n"
                "  (no option)  play in a window (the headless driver when there is no display)\n"
                "  --headless   no window: driver commands on standard input, one reply line each\n"
                "  --driver     a window, plus the driver on standard input\n"
                "  --agreed     start as if the player had agreed to the privacy policy (not stored)\n"
                "  --verbose    every log line on standard error, not only warnings and errors\n"
                "               (BURGER_VERBOSE=1 does the same; the log file keeps every line)\n"
                "  --data DIR   the progress folder: progress (prefs.db), the log (burger.log), the lock\n"
                "               (burger.lock) and downloaded bundles; default $XDG_DATA_HOME/burger-kitchen,\n"
                "               else ~/.local/share/burger-kitchen; created with its missing parents\n"
                "  --assets DIR the game data (scenes, tables, pictures, sounds, the desktop host's\n"
                "               settings); default $BURGER_ASSETS, else ../share/burger beside\n"
                "               the program, else (a program in its build folder) the source tree's assets/\n"
                "  --seed N     seed the random source with the whole number N (default: the clock)\n"
                "  --lang zh|en the language of the texts for this run (not stored); without it the\n"
                "               one chosen in the settings, else on the first start the desktop's\n"
                "               (LANGUAGE, LC_ALL, LC_MESSAGES, LANG: zh_* and C in Chinese, any other\n"
                "               in English)\n"
                "  --bundles L  headless: the host answers the start-up bundle request with the JSON array\n"
                "               of locations L (default [\"\"], no bundle), or not at all with none\n"
                "  --desktop-host  headless: the desktop host of the window answers (its video screen,\n"
                "               messages, quit), not the recording host\n"
                "  --host-settings FILE\n"
                "               the desktop host's settings file, in place of the game data's\n"
                "               channel/desktop_host.json (for testing: a sample advert, a logout button)\n"
                "  --gzip IN OUT, --gunzip IN OUT\n"
                "               compress (decompress) the file IN into OUT with gzip; - is standard\n"
                "               input or output; stands alone, with no other option\n"
                "  --version    the game's name and version\n"
                "  --help, -h   this text\n"
                "\n"
                "environment: BURGER_ASSETS (the game data), BURGER_FONT (the labels' font file,\n"
                "  default WenQuanYi Micro Hei), BURGER_VERBOSE, XDG_DATA_HOME (an absolute path;\n"
                "  the progress folder is burger-kitchen in it), LANGUAGE, LC_ALL, LC_MESSAGES, LANG\n"
                "  (the first start's language)\n");
}

// A mistake on the command line: named in one line, exit code 2.
int Mistake(const std::string& what) {
    std::fprintf(stderr, "burger: %s\n", what.c_str());
    return 2;
}

// Turns away folders, which an ifstream on Linux can open without an error. The error_code
// overload gives false for a path that does not exist instead of throwing, and the stream is
// opened just to learn whether reading is permitted.
bool FontReadable(const char* path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && std::ifstream(path, std::ios::binary).good();
}

// The font formats the labels' renderer reads, by their first bytes: TrueType,
// OpenType, a collection of either, WOFF and WOFF2.
bool LooksLikeFont(const char* path) {
    char head[4] = {};
    std::ifstream in(path, std::ios::binary);
    // A file shorter than four bytes fails this read and counts as no font.
    if (!in.read(head, sizeof head)) return false;
    // The length is passed because head has no terminator. The TrueType tag in the comparison
    // needs its length for another reason: it contains zero bytes, and a view made from the bare
    // literal would end at the first of them and be empty.
    const std::string_view tag(head, sizeof head);
    return tag == std::string_view("\0\1\0\0", 4) || tag == "true" || tag == "OTTO" || tag == "ttcf" || tag == "wOFF" ||
        tag == "wOF2";
}

bool ParseSeed(const char* text, uint64_t& out) {
    // The digits are checked first because strtoull by itself skips leading spaces and accepts a
    // sign: "-1" would come back as 18446744073709551615. Empty text is refused here as well.
    if (!*text || !std::all_of(text, text + std::strlen(text), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // strtoull sets errno on overflow but does not clear it on success, so an older error would
    // otherwise refuse a good seed. 18446744073709551615 still fits; 18446744073709551616 gives
    // ERANGE and is refused.
    errno = 0;
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return errno == 0 && *end == '\0';
}

// What is said before the store is read (or where it is another copy's) is
// said in the run's language, else the desktop's.
Translator StartTranslator(const EngineOptions& options) {
    Translator translator(Engine::CatalogPath(options));
    translator.Use(LanguageChoice::forThisRun.value_or(Languages::FromEnvironment()));
    return translator;
}

// A second copy on the same data folder says so and goes, leaving the folder
// (store and log) to the copy that runs; so does a copy that cannot make sure
// it is the only one (why says what stands in the lock's way).
int AlreadyRunning(const std::string& dataDir, const EngineOptions& options, bool inWindow,
                   const std::string& why = {}) {
    // An empty why means that another copy holds the lock; a filled one means that the lock could
    // not be settled. The same test picks the text of the message box below.
    const std::string line = why.empty()
        ? "the game is already running on the data folder " + dataDir
        : "cannot make sure this is the only copy of the game on the data folder " + dataDir + " (" + why + ")";
    std::fprintf(stderr, "burger: %s; this copy exits without touching it\n", line.c_str());
    // The store is the running copy's: this one speaks the run's language or the desktop's.
    Translator translator = StartTranslator(options);
    Translator::SetCurrent(&translator);  // the message box's labels
#ifdef BURGER_WINDOW
    // The box names the folder once; the reason names the lock by its own name.
    std::string shortWhy = why;
    // Each pass cuts one "dataDir/" out and searches again: with the folder /d, "/d/burger.lock is
    // busy" becomes "burger.lock is busy". The pattern has at least its slash, so each pass
    // shortens the text and the loop ends.
    for (size_t at; (at = shortWhy.find(dataDir + "/")) != std::string::npos;) shortWhy.erase(at, dataDir.size() + 1);
    // DisplayAvailable is true only if Get returned a table, so the result of Get is used below
    // without a test of its own.
    if (inWindow && WindowModule::DisplayAvailable())
        WindowModule::Get()->showMessageBox(
            translator.Translate(kGameTitle).c_str(),
            why.empty() ? Languages::Fill(
                              N_("游戏已经在运行了。\nThe game is already running on this data folder:\n{}"), {dataDir})
                        : Languages::Fill(
                              N_("无法确认游戏只运行了一份。\nThis copy cannot make sure it is the only one on this "
                                 "data folder:\n{}\n{}"),
                              {dataDir, shortWhy}),
            options.assetsDir);
#else
    (void)inWindow;
    (void)options;
#endif
    // The translator is a local of this function, so the shared pointer is cleared before it goes
    // out of scope.
    Translator::SetCurrent(nullptr);
    return 1;
}

// Runs the game without a window: sets up a host and the engine, loads scene 0, then answers one
// driver command per input line. The mutex is held while the engine works and given up during the
// wait for input, which is the moment when the ending callback can save and exit.
int RunHeadless(const EngineOptions& options, std::optional<std::vector<std::string>> bundles, bool desktopHost,
                const std::string& hostSettings) {
    // Built even when the desktop host answers, but then it is not made current, so the bundle
    // locations given to it have no effect. Both hosts are declared before the engine and are
    // therefore destroyed after it.
    RecordingHost recording;
    recording.bundleLocations = std::move(bundles);
    std::unique_ptr<DesktopHost> desktop;
    if (desktopHost)
        desktop = std::make_unique<DesktopHost>(
            DesktopHost::LoadSettings(DesktopHost::SettingsPath(options.assetsDir, hostSettings)));
    HostActivity::SetCurrent(desktop ? static_cast<HostActivity*>(desktop.get()) : &recording);
    Engine engine(options);
    // A signal that ends the game runs the quit-time save between two driver
    // commands, then ends the process (the driver may be waiting for input
    // that never comes).
    static std::mutex running;
    // Static, like the mutex, so that the lambda can reach both without a capture and so that they
    // still exist if the callback runs after this function has returned.
    static Engine* live = nullptr;
    // Locked before live is set and kept through LoadScene: a callback that comes while the scene
    // loads waits here until the first command is awaited, and does not save a half-loaded game.
    std::unique_lock<std::mutex> executing(running);
    live = &engine;
    EndingSignals::Listen([](int signal) {
        std::lock_guard<std::mutex> hold(running);
        if (live) {
            Log::Line("the game ends on " + EndingSignals::Name(signal) + "; the quit-time save runs");
            // A game that is already quitting is not told to quit a second time; the store is
            // saved in both cases.
            if (!live->quitRequested) live->Quit();
            Store::Current().Save();
            Log::CloseFile();
        }
        // Not fflush(nullptr): standard input's lock is held by the read waiting on it.
        std::fflush(stdout);
        std::fflush(stderr);
        // _Exit runs no destructors and no atexit handlers, which could otherwise work on objects
        // the main thread is still using. It does not flush the streams either, hence the two
        // calls above. The status follows the shell's custom: SIGTERM, number 15, gives 143.
        std::_Exit(128 + signal);
    });
    engine.LoadScene(0);
    Driver driver;
#ifdef BURGER_WINDOW
    // The module is opened when the first screenshot is asked for. If that fails, the text
    // returned is the reason.
    driver.screenshot = [](const std::string& path) {
        const WindowModule::Table* window = WindowModule::Get();
        return window ? window->screenshotHeadless(path) : WindowModule::error();
    };
#endif
    std::string line;
    // The driver ends with its input, on exit, or when the game quits by itself.
    while (!driver.finished() && !engine.quitRequested) {
        // Given up just around the blocking read. If it were held there, the ending callback would
        // wait for a line that may never arrive.
        executing.unlock();
        const bool more = bool(std::getline(std::cin, line));
        // Taken again before more is tested, so the loop is left with the lock held on every path.
        executing.lock();
        if (!more) break;
        std::string reply = driver.Execute(line);
        // Written by its size and not as a C string, so a zero byte inside a reply does not cut it
        // short.
        std::fwrite(reply.data(), 1, reply.size(), stdout);
        std::fputc('\n', stdout);
        // Standard output to a pipe is fully buffered; without this flush a program that waits for
        // each reply before sending its next command would hang.
        std::fflush(stdout);
    }
    // Still under the lock. executing is declared after the engine and so releases the mutex
    // before the engine is destroyed; a callback that gets the mutex from then on finds null,
    // skips the save and just flushes and exits.
    live = nullptr;
    HostActivity::SetCurrent(nullptr);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    EndingSignals::Catch();
    // Four or five stars open the game's own page on the desktop.
    Rate::desktopPage = BURGER_HOMEPAGE;
    EngineOptions options;
    bool headless = false, driver = false, desktopHost = false;
    // Optional, so that an empty value, as in --data=, can be told from an option that was not
    // given.
    std::optional<std::string> dataGiven, assetsGiven;
    std::string hostSettings;
    // Standard error shows warnings and errors; the log file keeps every line.
    if (const char* v = std::getenv("BURGER_VERBOSE"); v && *v && std::string(v) != "0") Log::SetVerbose(true);
    // The headless host answers the start-up bundle request as the desktop
    // host does by default: one empty location.
    std::optional<std::vector<std::string>> bundles = std::vector<std::string>{""};
    // Options are read from left to right. When an option with a value is repeated the last one
    // counts, and the first mistake ends the program.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // --name=value is the same as --name value.
        std::optional<std::string> inlineValue;
        // Only words with two leading dashes are split, and at the first equals sign: --data=a=b
        // becomes --data with the value a=b. The value is copied out before resize cuts it off.
        if (a.rfind("--", 0) == 0)
            if (auto eq = a.find('='); eq != std::string::npos) inlineValue = a.substr(eq + 1), a.resize(eq);
        const char* missing = nullptr;
        // Gives the attached value, or else takes the next word and moves i past it, whatever that
        // word looks like: in "--data --headless" the folder is called --headless. At the end of
        // the line it notes the option in missing and returns an empty text, so missing has to be
        // tested before the program acts on the result.
        auto value = [&](const char* name) -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= argc) {
                missing = name;
                return "";
            }
            return argv[++i];
        };
        // Reports whether the option came without a value. For --headless=1 it still sets the
        // option but returns false, and the check after the chain then ends the program.
        auto flag = [&](bool& set) {
            set = true;
            return !inlineValue;
        };
        if (a == "--gzip" || a == "--gunzip") {
            // IN OUT, or --gzip=IN OUT; "-" is standard input or output.
            const bool alone = i == 1 && argc == (inlineValue ? 3 : 4);
            // Both spellings are counted: "--gzip a b" has an argc of 4, "--gzip=a b" one of 3.
            if (!alone) return Mistake(a + " takes IN OUT and stands alone: burger " + a + " IN OUT");
            // Only IN changes its position between the two spellings; OUT is the last argument in
            // both.
            const std::string in = inlineValue ? *inlineValue : argv[2];
            return RunGzipCommand(a == "--gzip" ? FileCompression::Mode::Compress : FileCompression::Mode::Decompress,
                                  in, argv[argc - 1]);
        }
        if (a == "--version" || a == "--help" || a == "-h") {
            if (argc != 2 || inlineValue) return Mistake(a + " stands alone (burger --help lists the options)");
            if (a == "--version") std::printf("%s %s\n", kGameName, BURGER_VERSION);
            else Usage();
            return 0;
        }
        bool takesNoValue = false;
        if (a == "--headless") takesNoValue = !flag(headless);
        else if (a == "--driver") takesNoValue = !flag(driver);
        else if (a == "--agreed") takesNoValue = !flag(NPrivacyPolicy::agreedOnCommandLine);
        else if (a == "--desktop-host") takesNoValue = !flag(desktopHost);
        else if (a == "--verbose") {
            // A throwaway target: flag is called here just to notice an attached value, since the
            // setting itself is kept by Log.
            bool on = false;
            takesNoValue = !flag(on);
            Log::SetVerbose(true);
        } else if (a == "--data") dataGiven = value("--data");
        else if (a == "--assets") assetsGiven = value("--assets");
        else if (a == "--host-settings") hostSettings = value("--host-settings");
        else if (a == "--lang") {
            const std::string v = value("--lang");
            // Tested here and not left to the general check after the chain, so that the message
            // can name the accepted values.
            if (missing) return Mistake("--lang needs a value: zh or en");
            auto language = Languages::Parse(v);
            if (!language) return Mistake("--lang takes zh or en, not " + v);
            LanguageChoice::forThisRun = language;
        } else if (a == "--bundles") {
            std::string v = value("--bundles");
            if (missing) return Mistake("--bundles needs a value");
            // With exceptions turned off, bad JSON yields a discarded value that is not an array
            // and so ends in the mistake below. The word none is not JSON either, which is why it
            // is compared as text first. An empty array passes, since all_of is true for an empty
            // range, and gives an empty list; none leaves no list at all.
            auto list = nlohmann::json::parse(v, nullptr, false);
            if (v == "none") bundles.reset();
            else if (list.is_array() && std::all_of(list.begin(), list.end(), [](auto& x) { return x.is_string(); }))
                bundles = list.get<std::vector<std::string>>();
            else return Mistake("--bundles takes a JSON array of texts or none, not " + v);
        } else if (a == "--seed") {
            const std::string v = value("--seed");
            // With no value the parse is skipped, and the general check below reports that one is
            // needed.
            if (!missing && !ParseSeed(v.c_str(), options.seed))
                return Mistake("--seed takes a whole number, not \"" + v + "\"");
        } else {
            return Mistake("unknown option " + a + " (burger --help lists the options)");
        }
        if (takesNoValue) return Mistake(a + " takes no value");
        if (missing) return Mistake(std::string(missing) + " needs a value");
    }
    // Refused here because an empty dataDir further down stands for the default folder: --data=
    // would quietly play on that one.
    if (dataGiven && dataGiven->empty()) return Mistake("--data needs a folder (the progress folder)");
    if (assetsGiven && assetsGiven->empty()) return Mistake("--assets needs a folder (the game data)");
    if (dataGiven) options.dataDir = *dataGiven;
    if (assetsGiven) options.assetsDir = *assetsGiven;
    if (headless && driver) return Mistake("--headless and --driver cannot be used together");
    // An empty variable counts as unset. Readability is tested first, since a file that cannot be
    // opened would fail the format test too and be reported as the wrong kind of file.
    if (const char* font = std::getenv("BURGER_FONT"); font && *font) {
        if (!FontReadable(font))
            return Mistake(std::string("BURGER_FONT names \"") + font + "\", which cannot be read");
        if (!LooksLikeFont(font))
            return Mistake(std::string("BURGER_FONT names \"") + font + "\", which is not a font file");
    }

    AssetsFolder::Places places;
    places.commandLine = options.assetsDir;
    if (const char* env = std::getenv(AssetsFolder::kEnvironment)) places.environment = env;
    places.program = AssetsFolder::RunningProgram();
    places.installed = BURGER_INSTALLED_DATA;
#ifdef BURGER_BUILD_FOLDER
    places.buildFolder = BURGER_BUILD_FOLDER;
    places.sourceTree = BURGER_ASSETS_DIR;
#endif
    const AssetsFolder::Choice assets = AssetsFolder::Choose(places);
    if (assets.dir.empty()) {
        if (assets.named) return Mistake(assets.error);
        std::fprintf(stderr, "burger: %s\n", assets.error.c_str());
#ifdef BURGER_WINDOW
        // No assets folder has been settled at this point, so the box used is the one that does
        // not ask for it.
        if (!headless && !driver && WindowModule::DisplayAvailable())
            WindowModule::Get()->showErrorBox(kGameName, assets.error);
#endif
        return 1;
    }
    options.assetsDir = assets.dir;
    options.assetsFrom = assets.how;

    // Everything the game writes (progress, settings, the log, the bundle
    // cache) is the player's alone.
    ::umask(077);
    // With the umask set, a file requested with mode 0666 is created as 0600 and a folder
    // requested with 0777 as 0700. This has to be in force before Prepare, which creates the
    // progress folder when it does not exist.
    const std::string dataDir = options.dataDir.empty() ? Engine::DefaultDataDir() : options.dataDir;
    std::string why;
    if (!ProgressFolder::Prepare(dataDir, why)) {
        std::fprintf(stderr, "burger: %s\n", why.c_str());
#ifdef BURGER_WINDOW
        if (!headless && !driver && WindowModule::DisplayAvailable()) {
            // Drawn with the labels' font: the system's plain box has no Chinese.
            Translator translator = StartTranslator(options);
            Translator::SetCurrent(&translator);  // the message box's labels
            WindowModule::Get()->showMessageBox(
                translator.Translate(kGameTitle).c_str(),
                translator.Format(N_("进度无法保存。\nProgress cannot be saved: {}"), {why}), options.assetsDir);
        }
#endif
        return 2;
    }
    // Declared at this level so that it lives until main returns, for as long as the game runs.
    InstanceLock instance;
    // Held and Blocked end this copy, while Unusable logs a warning and lets the game start. Held
    // passes no reason on, which is how AlreadyRunning tells it from Blocked.
    switch (instance.Take(dataDir, why)) {
        case InstanceLock::Outcome::Taken: break;
        case InstanceLock::Outcome::Held: return AlreadyRunning(dataDir, options, !headless);
        case InstanceLock::Outcome::Blocked: return AlreadyRunning(dataDir, options, !headless, why);
        case InstanceLock::Outcome::Unusable:
            Log::Warning("cannot make sure this is the only copy of the game on " + dataDir + " (" + why + ")");
            break;
    }
    if (headless) {
        // The driver's replies own standard output; warnings go to standard error.
        return RunHeadless(options, bundles, desktopHost, hostSettings);
    }
#ifdef BURGER_WINDOW
    // The first scene's pictures are decoded while SDL starts and the window opens.
    if (const WindowModule::Table* window = WindowModule::Get()) window->decodeAhead(options.assetsDir);
    if (WindowModule::DisplayAvailable()) {
        EndingSignals::Listen();  // the window's loop quits on them, with its save
        // Kept in this scope because runWindow takes the host by reference and needs it until the
        // loop ends.
        DesktopHost host(DesktopHost::LoadSettings(DesktopHost::SettingsPath(options.assetsDir, hostSettings)));
        return WindowModule::Get()->runWindow(options, host, driver, kProcessStart);
    }
    // Decoding began before the display was checked; with no window to come, nothing will draw
    // those pictures.
    if (const WindowModule::Table* window = WindowModule::Get()) window->decodeAhead("");
    std::fprintf(stderr, "no display found: starting the headless driver on standard input\n");
#else
    (void)driver;
    std::fprintf(stderr, "this build has no window: starting the headless driver on standard input\n");
#endif
    return RunHeadless(options, bundles, desktopHost, hostSettings);
}
