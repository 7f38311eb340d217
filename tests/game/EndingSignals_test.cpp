#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "DriverSession.hpp"
#include "engine/Store.hpp"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A signal from outside ends the headless game as the quit command does: the
// quit-time save runs (the championship's rest and its moment are stored), a
// log line names the signal, and the process ends with the signal's status.
TEST(EndingSignals, EverySignalThatEndsTheHeadlessGameRunsTheQuitTimeSave) {
    const std::pair<int, const char*> signals[] = {
        {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}, {SIGQUIT, "SIGQUIT"}, {SIGTERM, "SIGTERM"}, {SIGUSR1, "SIGUSR1"}};
    for (const auto& [signal, name] : signals) {
        SCOPED_TRACE(name);
        Session game("ending-signal");
        ASSERT_EQ(game("frames 2"), "ok");
        ASSERT_EQ(game("pref VremeQuit"), "missing");
        ASSERT_EQ(::kill(game.pid(), signal), 0);
        int status = 0;
        pid_t ended = 0;
        for (int i = 0; i < 200 && ended == 0; ++i) {
            ended = ::waitpid(game.pid(), &status, WNOHANG);
            if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        ASSERT_EQ(ended, game.pid()) << "the game did not end";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + signal) << status;
        const std::string log = Bytes(game.dir() / "burger.log");
        EXPECT_NE(log.find(std::string("the game ends on ") + name + "; the quit-time save runs"), std::string::npos)
            << log.substr(log.size() > 600 ? log.size() - 600 : 0);
        EXPECT_NE(log.find("OnApplicationQuit"), std::string::npos);
        Store store;
        store.Open((game.dir() / "prefs.db").string());
        EXPECT_TRUE(store.HasKey("VremeQuit"));
        EXPECT_TRUE(store.HasKey("ChefTimer"));
        store.Close();
        fs::remove_all(game.dir());
    }
}

}  // namespace
