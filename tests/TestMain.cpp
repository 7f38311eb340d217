#include <gtest/gtest.h>

#include "engine/Log.hpp"
#include "game/LeakSuppressions.hpp"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read log lines through Log::TakeRecent; the terminal stays quiet.
    Log::SetEcho(false);
    return RUN_ALL_TESTS();
}
