#pragma once

// Runs the real game binary with the scripted driver: one reply line per
// command line, in order.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct DriverRun {
    std::vector<std::string> replies;
    std::string stderrText;
    int exitCode = -1;
};

// A new, empty data folder under the system's temporary folder; it goes, with
// everything in it, when the test process that made it ends.
inline std::filesystem::path FreshDataDir(const std::string& tag) {
    struct Made {
        std::vector<std::filesystem::path> dirs;
        ~Made() {
            std::error_code ec;
            for (const auto& dir : dirs) std::filesystem::remove_all(dir, ec);
        }
    };
    static Made made;
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
        ("burger-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    made.dirs.push_back(dir);
    return dir;
}

// Commands are joined by newlines; args go to the binary after --headless --data DIR.
inline DriverRun RunDriverWith(const std::vector<std::string>& commands, const std::filesystem::path& dataDir,
                               const std::string& args) {
    auto script = dataDir / "script.txt";
    auto errors = dataDir / "stderr.txt";
    {
        std::ofstream out(script);
        for (auto& c : commands) out << c << "\n";
    }
    std::string cmd = std::string("'") + BURGER_BINARY + "' --headless --data '" + dataDir.string() + "' " + args +
        " < '" + script.string() + "' 2> '" + errors.string() + "'";
    DriverRun run;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return run;
    std::string line;
    char buf[65536];
    while (std::fgets(buf, sizeof buf, p)) {
        line += buf;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            run.replies.push_back(line);
            line.clear();
        }
    }
    int status = ::pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errors);
    std::stringstream ss;
    ss << err.rdbuf();
    run.stderrText = ss.str();
    return run;
}

// As a player who has agreed to the privacy policy (every test not about consent).
inline DriverRun RunDriver(const std::vector<std::string>& commands, const std::filesystem::path& dataDir,
                           const std::string& extraArgs = "--seed 7") {
    return RunDriverWith(commands, dataDir, "--agreed " + extraArgs);
}

// The real binary with the scripted driver, asked one command at a time, for
// tests that wait on work off the game's frames (a download, an unpack):
// WaitFor polls against a wall-clock deadline.
class DriverSession {
public:
    DriverSession(const std::filesystem::path& dataDir, const std::string& args) {
        errors_ = dataDir / "stderr.txt";
        ::signal(SIGPIPE, SIG_IGN);  // a game that has gone is a reply of "", not the end of the test
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        const std::string cmd = std::string("exec '") + BURGER_BINARY + "' --headless --agreed --data '" +
            dataDir.string() + "' " + args + " 2> '" + errors_.string() + "'";
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
            ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        to_ = ::fdopen(in[1], "w");
        from_ = ::fdopen(out[0], "r");
    }
    ~DriverSession() { Close(); }
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    // One command, its one reply ("" once the process has gone).
    std::string Ask(const std::string& command) {
        if (!to_ || !from_) return "";
        std::fputs((command + "\n").c_str(), to_);
        std::fflush(to_);
        std::string line;
        char buf[65536];
        while (std::fgets(buf, sizeof buf, from_)) {
            line += buf;
            if (!line.empty() && line.back() == '\n') {
                line.pop_back();
                return line;
            }
        }
        return line;
    }
    // Asks command, advancing the game a frame between asks, until its reply
    // is wanted or seconds of wall-clock time have passed; the last reply.
    std::string WaitFor(const std::string& command, const std::string& wanted, double seconds = 30) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        std::string reply = Ask(command);
        while (reply != wanted && std::chrono::steady_clock::now() < until && to_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (Ask("frames 1") != "ok") break;
            reply = Ask(command);
        }
        return reply;
    }
    // Asks command, letting game time pass a quarter second at a time, until
    // its reply is wanted or gameSeconds of game time have passed; the last
    // reply. Before each step the worker threads are settled (downloads,
    // unpacks), so no step waits in real time for anything but them.
    std::string AdvanceUntil(const std::string& command, const std::string& wanted, double gameSeconds = 30) {
        std::string reply = Ask(command);
        for (double passed = 0; reply != wanted && passed < gameSeconds && to_; passed += 0.25) {
            if (Ask("settle").rfind("error", 0) == 0 || Ask("wait 0.25") != "ok") break;
            reply = Ask(command);
        }
        return reply;
    }
    // Ends the driver; its exit code.
    int Close() {
        if (to_) std::fclose(to_), to_ = nullptr;
        if (from_) std::fclose(from_), from_ = nullptr;
        if (pid_ > 0) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            pid_ = -1;
        }
        return exitCode_;
    }
    // Every log line until one holds part (or seconds have passed), joined by " | ".
    std::string LogUntil(const std::string& part, double seconds = 30) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        std::string all = Ask("log");
        while (all.find(part) == std::string::npos && std::chrono::steady_clock::now() < until && to_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (Ask("frames 1") != "ok") break;
            all += " | " + Ask("log");
        }
        return all;
    }
    std::string StderrText() const {
        std::ifstream err(errors_);
        std::stringstream ss;
        ss << err.rdbuf();
        return ss.str();
    }

private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
    std::filesystem::path errors_;
    int exitCode_ = -1;
};
