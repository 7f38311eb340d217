#pragma once

// Runs the real game binary with the scripted driver: one reply line per
// command line, in order.

#include <unistd.h>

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

inline std::filesystem::path FreshDataDir(const std::string& tag) {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("burger-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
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
