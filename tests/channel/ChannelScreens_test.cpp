/*
 * Runs the channel-dependent screens in a test engine with a recording host and checks both
 * directions: the messages a screen sends out and what it shows once an answer comes back. A test
 * describes a small scene as text, drains the recorded messages with TakeSent, then calls the
 * receiver directly in place of the host. The receiver is created before the scene that depends on
 * it is added. Tests that need a second clean state replace the engine halfway, and the fixture's
 * engine pointer must be refreshed with it.
 */
#include "ChannelTestSupport.hpp"
#include "channel/ADEvent.hpp"
#include "channel/AdShowIcon.hpp"
#include "channel/NADMask.hpp"
#include "channel/NPPDetails.hpp"
#include "channel/NPrivacyPolicy.hpp"
#include "engine/ScrollRect.hpp"
#include "engine/Store.hpp"
#include "engine/Text.hpp"

using Sent = RecordingHost::Sent;

namespace {

// Lines such as "Email = Mail" refer to child objects by name, so renaming a child means changing
// both places. Logout alone starts inactive, which lets a test tell untouched scene state from an
// applied answer.
const char* kButtons = "object Panel\n"
                       "  + ADEvent\n"
                       "    Email = Mail\n"
                       "    MoreGame = More\n"
                       "    YsclBtn = Privacy\n"
                       "    LogoutBtn = Logout\n"
                       "  object More\n"
                       "  object Privacy\n"
                       "  object Logout inactive\n"
                       "  object Mail\n"
                       "    + Text\n"
                       "      text = scene text\n";

// The name must belong to an object still in the scene, because the lookup result is used without
// a null check. Inactive objects are found too, as the Logout checks rely on.
bool IsActive(const char* name) { return Engine::Current().FindObject(name)->activeSelf(); }

}  // namespace

class ChannelScreensTest : public ChannelTest {};

TEST_F(ChannelScreensTest, ChannelButtonsFollowTheAnswerThatServesTheirRequest) {
    struct Case {
        std::string answer;
        bool more, privacy, logout, mail;
        std::string label;
    } cases[] = {
        {"", false, false, false, false, "客服邮箱:"},
        {R"({"moreGames":true,"ysclBtn":true,"showLogout":true,"showMail":true,"mail":"a@b.cn"})", true, true, true,
         true, "客服邮箱:a@b.cn"},
        {R"({"showMail":false,"mail":"hidden@b.cn"})", false, false, false, false, "客服邮箱:hidden@b.cn"},
        {R"({"moreGames":true})", true, false, false, false, "客服邮箱:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new engine per case keeps same-named objects of the previous case out of the lookups,
        // and gives the empty answer a receiver that still holds its defaults.
        test = std::make_unique<TestEngine>();
        // The old pointer refers to the engine just replaced, and FreshReceiver loads its scene
        // through this one, so the assignment has to come first.
        engine = test->engine.get();
        FreshReceiver();
        test->Add(kButtons);
        // FreshReceiver has already drained the receiver's own onReady, so what remains is the
        // request the panel makes while it is being added.
        EXPECT_EQ(host.TakeSent(), (std::vector<Sent>{{"onChannelInfo", ""}}));
        // Until the answer comes, the scene's own state stands.
        EXPECT_TRUE(IsActive("More"));
        EXPECT_FALSE(IsActive("Logout"));
        ClientIdeMessage::Instance->callChannel(c.answer);
        EXPECT_EQ(IsActive("More"), c.more);
        EXPECT_EQ(IsActive("Privacy"), c.privacy);
        EXPECT_EQ(IsActive("Logout"), c.logout);
        EXPECT_EQ(IsActive("Mail"), c.mail);
        EXPECT_EQ(Engine::Current().FindObject("Mail")->GetComponent<Text>()->text, c.label);
    }
}

TEST_F(ChannelScreensTest, AnswerForAPanelThatIsGoneIsDropped) {
    FreshReceiver();
    auto roots = test->Add(kButtons);
    engine->Destroy(roots.at(0));
    engine->Frames(1);
    // The panel asked when it was added and had no answer before it was destroyed, so this answer
    // arrives with its requester gone.
    ClientIdeMessage::Instance->callChannel(R"({"moreGames":true})");
    EXPECT_EQ(engine->FindObject("More"), nullptr);
}

TEST_F(ChannelScreensTest, ButtonsSendTheirCommands) {
    FreshReceiver();
    auto* e = test->Add(kButtons).at(0)->GetComponent<ADEvent>();
    // Drops the onChannelInfo request made on adding the panel, so the list below holds just the
    // three commands in call order.
    host.TakeSent();
    e->More();
    e->yinsi();
    e->quit();
    EXPECT_EQ(host.TakeSent(),
              (std::vector<Sent>{{"ADShowMoreExciting", ""}, {"YinSiZhengCe", ""}, {"ADShowQuit", ""}}));
}

TEST_F(ChannelScreensTest, LogoutQuitsOnTheFirstFrameAfterCountNumSeconds) {
    FreshReceiver();
    auto* e = test->Add(kButtons).at(0)->GetComponent<ADEvent>();
    host.TakeSent();
    e->Logout();
    EXPECT_EQ(
        host.TakeSent(),
        (std::vector<Sent>{{"onLogout", ""}, {"ADShowTost", "已退出登录，游戏即将关闭。你的进度仍保存在本机。"}}));
    EXPECT_TRUE(e->StartCount);
    int frames = 0;
    float before = 0;
    // The cap of 1000 frames ends the loop when no quit comes, so the assertion below fails
    // instead of the test hanging.
    while (!engine->quitRequested && frames < 1000) {
        // Sampled ahead of the frame, so after the loop it holds the timer as it stood one frame
        // before the quit.
        before = e->timer;
        engine->Frames(1);
        ++frames;
    }
    ASSERT_TRUE(engine->quitRequested);
    EXPECT_LT(before, 2.0f);  // not a frame early
    // Adding 1/60 repeatedly in floating point can reach 2 slightly early or late, hence one frame
    // of tolerance.
    EXPECT_NEAR(frames, 120, 1);  // 2 s of 1/60 s frames
    EXPECT_FALSE(e->StartCount);
    EXPECT_EQ(e->timer, 0.0f);

    // A longer count set in the scene.
    engine->quitRequested = false;
    e->CountNum = 3;
    e->Logout();
    // 150 frames are 2.5 s, past the first run's 2 s but short of 3. The 31 below bring the total
    // to 181, one more than the exact 180 to absorb rounding. This counts on the timer having gone
    // back to 0 at the first quit.
    engine->Frames(150);
    EXPECT_FALSE(engine->quitRequested);
    engine->Frames(31);
    EXPECT_TRUE(engine->quitRequested);
}

TEST_F(ChannelScreensTest, PolicyTextScreenShowsTheHostsTextOrKeepsItsOwn) {
    FreshReceiver();
    auto* d = test->Add("object Details\n"
                        "  + NPPDetails\n"
                        "    contetText = PolicyText\n"
                        "    View = PolicyView\n"
                        "    scrollView = PolicyScroll\n"
                        "  object PolicyView inactive\n"
                        "    object PolicyScroll\n"
                        "      + ScrollRect\n"
                        "      object PolicyText\n"
                        "        + Text\n"
                        "          text = the old text\n")
                  .at(0)
                  ->GetComponent<NPPDetails>();
    auto* label = engine->FindObject("PolicyText")->GetComponent<Text>();
    auto* scroll = engine->FindObject("PolicyScroll")->GetComponent<ScrollRect>();
    struct Case {
        std::string answer, text;
    } cases[] = {{"-1", "the old text"}, {"第一条", "第一条"}, {"-1", "第一条"}, {"", ""}};
    // The cases share one label, so their order matters: "-1" leaves the text alone, which is why
    // the third case expects what the second one set, while an empty answer does replace it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Undoes the previous pass and moves the scroll away from 1, so the open view and the
        // reset position checked below must come from this pass.
        d->hide();
        scroll->verticalNormalizedPosition = 0.2f;
        d->show();
        EXPECT_EQ(host.TakeSent(), (std::vector<Sent>{{"YinSiZhengCeVal", ""}}));
        EXPECT_FALSE(IsActive("PolicyView"));  // nothing until the text comes
        ClientIdeMessage::Instance->callYSVal(c.answer);
        EXPECT_EQ(label->text, c.text);
        EXPECT_TRUE(IsActive("PolicyView"));
        EXPECT_EQ(scroll->verticalNormalizedPosition, 1.0f);
    }
}

TEST_F(ChannelScreensTest, MaskStartsHiddenAndTheHostKeepsItHidden) {
    FreshReceiver();
    test->Add("object Mask\n"
              "  + NADMask\n"
              "    View = MaskView\n"
              "  object MaskView\n");
    EXPECT_TRUE(IsActive("MaskView"));
    engine->Frames(1);
    EXPECT_FALSE(IsActive("MaskView"));
    engine->FindObject("MaskView")->SetActive(true);
    // The mask was switched on again just above, so finding it hidden afterwards shows that abMask
    // itself did it, with no frame in between.
    ClientIdeMessage::Instance->abMask("anything");
    EXPECT_FALSE(IsActive("MaskView"));
}

TEST_F(ChannelScreensTest, AdvertIconReadsTheChannelOnceOnItsFirstFrame) {
    const char* icon = "object Icon\n  + AdShowIcon\n";
    // Before any answer, showAdIcon is false.
    FreshReceiver();
    test->Add(icon);
    engine->Frames(1);
    EXPECT_FALSE(IsActive("Icon"));

    test = std::make_unique<TestEngine>();
    engine = test->engine.get();
    // The answer arrives before the icon is added, so the icon can learn of it only from what the
    // receiver keeps.
    FreshReceiver()->callChannel(R"({"showAdIcon":true})");
    test->Add(icon);
    engine->Frames(1);
    EXPECT_TRUE(IsActive("Icon"));
    ClientIdeMessage::Instance->callChannel(R"({"showAdIcon":false})");
    engine->Frames(1);
    EXPECT_TRUE(IsActive("Icon"));  // read once

    test = std::make_unique<TestEngine>();  // no receiver at all
    engine = test->engine.get();
    test->Add(icon);
    engine->Frames(1);
    // A missing receiver has the same result as showAdIcon being false: the icon hides itself.
    EXPECT_FALSE(IsActive("Icon"));
}

TEST_F(ChannelScreensTest, ConsentScreenWaitsUntilThePlayerAgrees) {
    const char* screen = "object Consent\n"
                         "  + NPrivacyPolicy\n"
                         "    view = ConsentView\n"
                         "    onward = Onward\n"
                         "  object ConsentView inactive\n"
                         "  object Onward inactive\n";
    FreshReceiver();
    Store::Current().SetString("Agree to the privacy policy", "agreed");  // only "Agreed" counts
    test->Add(screen);
    // Three frames instead of one show that the screen goes on waiting and does not move on by
    // itself a little later.
    engine->Frames(3);
    EXPECT_TRUE(IsActive("ConsentView"));
    EXPECT_FALSE(IsActive("Onward"));
    auto* p = engine->FindObject("Consent")->GetComponent<NPrivacyPolicy>();
    p->showPP();
    p->onExit();
    EXPECT_EQ(host.TakeSent(), (std::vector<Sent>{{"YinSiZhengCe", ""}, {"ADShowQuit", ""}}));
    EXPECT_FALSE(IsActive("Onward"));
    // Agreeing takes effect within the call: it stores the exact word that a later start looks
    // for, activates Onward and hides the view.
    p->onEnter();
    EXPECT_EQ(Store::Current().GetString("Agree to the privacy policy"), "Agreed");
    EXPECT_TRUE(IsActive("Onward"));
    EXPECT_FALSE(IsActive("ConsentView"));

    // Agreed before (the store keeps it): the screen passes on at its first frame.
    for (std::string agreed : {"stored", "command line"}) {
        SCOPED_TRACE(agreed);
        test = std::make_unique<TestEngine>();
        engine = test->engine.get();
        if (agreed == "stored") Store::Current().SetString("Agree to the privacy policy", "Agreed");
        else NPrivacyPolicy::agreedOnCommandLine = true;
        test->Add(screen);
        engine->Frames(1);
        EXPECT_FALSE(IsActive("ConsentView"));
        EXPECT_TRUE(IsActive("Onward"));
        // The flag is static and outlives the engine; left set, it would make later consent
        // screens pass on at once.
        NPrivacyPolicy::agreedOnCommandLine = false;
    }
}
