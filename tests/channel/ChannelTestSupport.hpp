#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "channel/ClientIdeMessage.hpp"
#include "channel/HostActivity.hpp"
#include "channel/RecordingHost.hpp"
#include "engine/Component.hpp"  // before TestScene.hpp, which uses Component without including it
#include "tests/TestScene.hpp"

// A fresh engine with a recording host; the receiver comes from the scene part
// that the start scene includes.
class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        test = std::make_unique<TestEngine>();
        engine = test->engine.get();
        HostActivity::SetCurrent(&host);
    }
    void TearDown() override {
        test.reset();
        engine = nullptr;
        HostActivity::SetCurrent(nullptr);
        host.TakeSent();
    }

    ClientIdeMessage* LoadReceiver() {
        EXPECT_TRUE(engine->LoadScene("parts/PersistentChannel")) << engine->lastLoadError();
        return ClientIdeMessage::Instance;
    }

    // The receiver made, with what it sent and logged on creation taken away.
    ClientIdeMessage* FreshReceiver() {
        auto* r = LoadReceiver();
        host.TakeSent();
        Log::TakeRecent();
        return r;
    }

    static bool Logged(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static bool LoggedPart(const std::vector<std::string>& lines, const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    std::unique_ptr<TestEngine> test;
    Engine* engine = nullptr;
    RecordingHost host;
};
