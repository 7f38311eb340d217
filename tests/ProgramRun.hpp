#pragma once

// Runs a shell command line and keeps what it printed and its exit code.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct ProgramRun {
    std::string out, err;
    int exitCode = -1;
};

// command runs under sh; its standard error is caught through a file in scratch.
inline ProgramRun RunProgram(const std::string& command, const std::filesystem::path& scratch) {
    const auto errors = scratch / "stderr.txt";
    ProgramRun run;
    FILE* p = ::popen(("(" + command + ") 2> '" + errors.string() + "'").c_str(), "r");
    if (!p) return run;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) run.out.append(buf, n);
    const int status = ::pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    std::stringstream ss;
    ss << in.rdbuf();
    run.err = ss.str();
    return run;
}

inline std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }
