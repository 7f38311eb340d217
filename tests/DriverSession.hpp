#pragma once

// One running game binary with the scripted driver, answering one command at
// a time, so that a script can read the game and decide its next tap; as a
// player who has agreed to the privacy policy unless other arguments are
// given. A data
// folder given to several sessions in turn is one player's device across
// launches.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "DriverRun.hpp"

class Session {
public:
    explicit Session(const std::string& tag) : Session(FreshDataDir(tag), true) {}
    // A later launch on the same data folder.
    Session(const std::filesystem::path& dir, bool) : Session(dir, {"--agreed", "--seed", "7"}) {}
    // A launch with these arguments after --headless --data DIR.
    Session(const std::filesystem::path& dir, const std::vector<std::string>& args) : dir_(dir) {
        int toGame[2], fromGame[2];
        if (::pipe(toGame) != 0 || ::pipe(fromGame) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(toGame[0], 0);
            ::dup2(fromGame[1], 1);
            std::string errors = (dir_ / "stderr.txt").string();
            if (FILE* e = std::fopen(errors.c_str(), "a")) ::dup2(::fileno(e), 2);
            ::close(toGame[1]);
            ::close(fromGame[0]);
            std::vector<const char*> argv = {BURGER_BINARY, "--headless", "--data", dir_.c_str()};
            for (const auto& a : args) argv.push_back(a.c_str());
            argv.push_back(nullptr);
            ::execv(BURGER_BINARY, const_cast<char* const*>(argv.data()));
            ::_exit(127);
        }
        ::close(toGame[0]);
        ::close(fromGame[1]);
        in_ = ::fdopen(toGame[1], "w");
        out_ = ::fdopen(fromGame[0], "r");
    }
    ~Session() { Close(); }
    // Ends the input and waits for the game to exit (after "quit" it already has).
    void Close() {
        if (in_) std::fclose(in_);
        if (out_) std::fclose(out_);
        in_ = out_ = nullptr;
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // Ends the game as a power cut or the system's out-of-memory killer would:
    // SIGKILL, no quit-time save, nothing flushed.
    void Kill() {
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        Close();
    }
    bool running() const { return in_ && out_; }
    pid_t pid() const { return pid_; }
    const std::filesystem::path& dir() const { return dir_; }

    // Sends a command without waiting for its answer.
    void Send(const std::string& command) {
        if (!running()) return;
        std::fprintf(in_, "%s\n", command.c_str());
        std::fflush(in_);
    }
    std::string operator()(const std::string& command) {
        if (!running()) return "error: no game";
        std::fprintf(in_, "%s\n", command.c_str());
        std::fflush(in_);
        std::string line;
        char buf[65536];
        while (std::fgets(buf, sizeof buf, out_)) {
            line += buf;
            if (!line.empty() && line.back() == '\n') {
                line.pop_back();
                return line;
            }
        }
        return "error: the game ended";
    }
    int Int(const std::string& command) {
        auto reply = (*this)(command);
        try {
            return std::stoi(reply);
        } catch (...) {
            ADD_FAILURE() << command << " -> " << reply;
            return -1;
        }
    }
    std::vector<int> Ints(const std::string& command) {
        std::vector<int> v;
        std::istringstream words((*this)(command));
        for (int x; words >> x;) v.push_back(x);
        return v;
    }

private:
    std::filesystem::path dir_;
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};
