#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Log.hpp"
#include "game/LeakSuppressions.hpp"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read log lines through Log::TakeRecent; the terminal stays quiet.
    Log::SetEcho(false);
    // The game a test starts speaks the game's own language, whatever the
    // desktop of the one running the tests: no language is set. A test of
    // the language choice sets its own.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    return RUN_ALL_TESTS();
}
