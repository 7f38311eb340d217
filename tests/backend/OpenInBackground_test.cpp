#include "engine/backend/OpenInBackground.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

// The frames go on while the device is still opening: asking never waits,
// and the device is handed over once, as soon as it is there.
TEST(OpenInBackground, AskingNeverWaitsForTheOpening) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> started{false};
    OpenInBackground<int> device([&, released] {
        started = true;
        released.wait();
        return std::make_unique<int>(7);
    });
    for (int frame = 0; frame < 100; ++frame) {
        EXPECT_EQ(device.Take(), nullptr) << "frame " << frame;
        EXPECT_TRUE(device.pending());
    }
    release.set_value();
    std::unique_ptr<int> got;
    for (int tries = 0; tries < 200000 && !got; ++tries) {
        got = device.Take();
        if (!got) std::this_thread::yield();
    }
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(*got, 7);
    EXPECT_TRUE(started);
    EXPECT_FALSE(device.pending());
    EXPECT_EQ(device.Take(), nullptr) << "handed over once";
}

TEST(OpenInBackground, NoDeviceEndsTheWaitingWithNothing) {
    OpenInBackground<int> device([] { return std::unique_ptr<int>(); });
    for (int tries = 0; tries < 200000 && device.pending(); ++tries) {
        EXPECT_EQ(device.Take(), nullptr);
        std::this_thread::yield();
    }
    EXPECT_FALSE(device.pending());
}
