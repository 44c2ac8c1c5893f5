/*
 * Runs the desktop replacement for the SDK as the channel of a bridge, from its settings to what
 * the game sees. Settings come from a file and from KEY=VALUE flags, and a bad one yields an error
 * text in place of a config. The Use helper installs the channel, attaches its overlay, creates
 * the bridge and sets a listener that notes the frame and outcome of each video answer. Tests then
 * step frames and read those notes, the overlay's objects or the call log. Some call SetUp and
 * TearDown by hand to start afresh for each case.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/system/Log.h"
#include "platform/DesktopSdkStandIn.h"
#include "platform/SdkStandInConfig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace platform_test {
namespace {

using C = SdkStandInConfig;

// The stand-in as the channel of a bridge in a scene, its screens built.
class StandIn : public PlatformTest {
protected:
    // Order matters here: the channel must be installed before MakeBridge, because a new bridge
    // calls Initialize at once. The returned reference is for driving the overlay, as with
    // ChooseVideo.
    DesktopSdkStandIn& Use(std::vector<std::string> flags) {
        std::string error;
        std::optional<C> config = C::Build("", flags, &error);
        EXPECT_TRUE(config) << error;
        // A refused config has already failed the test above; the default one keeps the empty
        // optional from being dereferenced so that the test can run on.
        auto standIn = std::make_unique<DesktopSdkStandIn>(config ? *config : C{});
        // Taken before the pointer is moved into the channel. Moving a unique_ptr leaves the
        // object where it is, so the reference stays good while the channel is installed.
        DesktopSdkStandIn& ref = *standIn;
        answers_.clear();
        SdkChannel::Install(std::move(standIn));
        ref.Attach(*scene_);
        bridge_ = MakeBridge();
        // Returning true reports every answer as taken, so these tests see all answers that the
        // channel sends, including a repeated one.
        InlandSdkTools::SetVideoAnswerListener([this](bool success) {
            answers_.push_back({engine::Time::FrameCount(), success});
            return true;
        });
        return ref;
    }
    // Turns the outcome into one text: empty for success, otherwise the error. out is written only
    // on success and may be null.
    std::string Config(const std::string& file, std::vector<std::string> flags, C* out = nullptr) {
        std::string error;
        std::optional<C> c = C::Build(file, flags, &error);
        if (c && out) *out = *c;
        return c ? "" : error;
    }
    std::string Write(const std::string& name, const std::string& text) {
        const auto p = dir_.path() / name;
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete before it is read back.
        std::ofstream(p) << text;
        return p.string();
    }

    // The defaulted comparison lets whole lists of answers be checked at once, order and frame
    // included.
    struct Answer {
        uint64_t frame;
        bool success;
        bool operator==(const Answer&) const = default;
    };
    InlandSdkTools* bridge_ = nullptr;
    std::vector<Answer> answers_;
};

// The first part fixes the defaults, the second sets the keys to other values, once by flags and
// once by a file, and expects the same config from both.
TEST_F(StandIn, DefaultsAndEachKeyFromFlagsAndFromTheFile) {
    C c;
    ASSERT_EQ(Config("", {}, &c), "");
    EXPECT_TRUE(c.includeAD);
    EXPECT_TRUE(c.ShowStateOf("incentive_ad_2"));
    EXPECT_FALSE(c.ShowStateOf("other"));
    EXPECT_EQ(c.videoReady, C::VideoReady::Ready);
    EXPECT_EQ(c.video, C::Video::Success);
    EXPECT_EQ(c.videoFrames, 30);
    EXPECT_EQ(c.repeatFrames, 30);
    EXPECT_EQ(c.exit, C::Exit::Dialog);
    EXPECT_EQ(c.channel, "desktop");
    EXPECT_EQ(c.AnswerOf("getAge", SdkKind::Int), SdkValue(int32_t{0}));

    // videoFrames=1 and repeatFrames=36000 are the two ends of the allowed range. The time does
    // not fit in 32 bits, and the address contains a second equals sign, which must stay in the
    // value because only the first one splits a flag.
    const std::vector<std::string> flags = {"includeAD=false", "showState.incentive_ad_2=false", "showState.x=true",
                                            "videoReady=afterLoad", "video=twice", "videoFrames=1", "repeatFrames=36000",
                                            "exit=quit", "channel=oppo", "getAge=18", "GetConfigDouble=0.5",
                                            "getStandardTime=1700000000000", "getUserProtocolUrl=http://a/b=c"};
    ASSERT_EQ(Config("", flags, &c), "");
    const std::string file = Write("answers.json", R"({"includeAD": false, "showState.incentive_ad_2": false, "showState.x": true,
        "videoReady": "afterLoad", "video": "twice", "videoFrames": 1, "repeatFrames": 36000, "exit": "quit", "channel": "oppo",
        "getAge": 18, "GetConfigDouble": 0.5, "getStandardTime": 1700000000000, "getUserProtocolUrl": "http://a/b=c"})");
    // One set of expectations serves both sources. got is new in each round, so nothing carries
    // over from flags to file.
    for (const std::string& source : {std::string("flags"), std::string("file")}) {
        C got;
        ASSERT_EQ(source == "flags" ? Config("", flags, &got) : Config(file, {}, &got), "") << source;
        EXPECT_FALSE(got.includeAD) << source;
        EXPECT_FALSE(got.ShowStateOf("incentive_ad_2")) << source;
        EXPECT_TRUE(got.ShowStateOf("x")) << source;
        EXPECT_EQ(got.videoReady, C::VideoReady::AfterLoad) << source;
        EXPECT_EQ(got.video, C::Video::Twice) << source;
        EXPECT_EQ(got.videoFrames, 1) << source;
        EXPECT_EQ(got.repeatFrames, 36000) << source;
        EXPECT_EQ(got.exit, C::Exit::Quit) << source;
        EXPECT_EQ(got.channel, "oppo") << source;
        EXPECT_EQ(got.AnswerOf("getAge", SdkKind::Int), SdkValue(int32_t{18})) << source;
        EXPECT_EQ(got.AnswerOf("GetConfigDouble", SdkKind::Double), SdkValue(0.5)) << source;
        EXPECT_EQ(got.AnswerOf("getStandardTime", SdkKind::Long), SdkValue(int64_t{1700000000000})) << source;
        EXPECT_EQ(got.AnswerOf("getUserProtocolUrl", SdkKind::Text), SdkValue(std::string("http://a/b=c"))) << source;
    }
}

// The file is read first and the flags are applied on top from left to right: videoFrames goes
// from 5 to 9 to 10, while channel, which has no flag, keeps the file's value.
TEST_F(StandIn, FlagsGoOverTheFileInOrder) {
    const std::string file = Write("answers.json", R"({"video": "fail", "channel": "oppo", "videoFrames": 5})");
    C c;
    ASSERT_EQ(Config(file, {"video=none", "videoFrames=9", "videoFrames=10"}, &c), "");
    EXPECT_EQ(c.video, C::Video::None);
    EXPECT_EQ(c.videoFrames, 10);
    EXPECT_EQ(c.channel, "oppo");  // not overridden
}

TEST_F(StandIn, BadAnswersAreRefusedNamingTheKeyOrFile) {
    struct Case {
        const char* file;  // contents; nullptr: no file
        std::vector<std::string> flags;
        const char* message;
    };
    // The number rows sit just outside a limit or far beyond it: 36001 is one over the range,
    // 3000000000 exceeds the 32-bit maximum of 2147483647, and 1e300 exceeds the largest float. In
    // a file the text "false" is refused for a switch, although a flag's false, which is always
    // text, is accepted.
    const Case cases[] = {
        {nullptr, {"nosuch=1"}, "unknown key \"nosuch\""},
        {nullptr, {"showState.=true"}, "unknown key \"showState.\""},
        {nullptr, {"loadRewardVideo=true"}, "unknown key \"loadRewardVideo\""},  // a method without a result
        {nullptr, {"getChannelName=x"}, "unknown key \"getChannelName\""},       // answered by "channel"
        {nullptr, {"includeAD=yes"}, "key \"includeAD\" needs true or false"},
        {nullptr, {"video=maybe"}, "needs success | fail | none | twice | ask"},
        {nullptr, {"videoReady=later"}, "needs ready | notReady | afterLoad"},
        {nullptr, {"exit=close"}, "needs dialog | quit | ignore"},
        {nullptr, {"videoFrames=0"}, "key \"videoFrames\" needs a whole number of frames from 1 to 36000"},
        {nullptr, {"repeatFrames=36001"}, "key \"repeatFrames\""},
        {nullptr, {"videoFrames=3.5"}, "key \"videoFrames\""},
        {nullptr, {"getAge=old"}, "key \"getAge\" needs a value of kind int"},
        {nullptr, {"getAge=3000000000"}, "key \"getAge\""},
        {nullptr, {"GetConfigFloat=1e300"}, "key \"GetConfigFloat\""},
        {nullptr, {"novalue"}, "needs KEY=VALUE"},
        {"{\"includeAD\": \"false\"}", {}, "key \"includeAD\" needs true or false"},
        {"{\"videoFrames\": 30.5}", {}, "key \"videoFrames\""},
        {"{\"channel\": 3}", {}, "key \"channel\" needs a text"},
        {"{\"unknownKey\": 1}", {}, "unknown key \"unknownKey\""},
        {"[1, 2]", {}, "not a JSON object"},
        {"{\"video\": ", {}, "not a JSON object"},
    };
    for (const Case& c : cases) {
        const std::string file = c.file ? Write("bad.json", c.file) : "";
        const std::string error = Config(file, c.flags, nullptr);
        EXPECT_NE(error.find(c.message), std::string::npos) << (c.file ? c.file : c.flags[0]) << ": " << error;
        // A row uses either a file or exactly one flag, so flags[0] exists whenever file is null.
        // The error must name its source as well as the key.
        const std::string named = c.file ? "--sdk-answers " + file : "--sdk " + c.flags[0];
        EXPECT_NE(error.find(named), std::string::npos) << error;
    }
    // A file that cannot be read is an error of its own and does not quietly lead to the defaults.
    const std::string missing = (dir_.path() / "missing.json").string();
    EXPECT_NE(Config(missing, {}, nullptr).find("--sdk-answers " + missing + ": cannot read"), std::string::npos);
}

// Adding showState.banner does not replace the built-in incentive_ad_2, which stays true, while a
// name that was never set answers false.
TEST_F(StandIn, SwitchesChannelAndOtherMethodsAnswerAsConfigured) {
    Use({"includeAD=false", "showState.banner=true", "channel=oppo", "getAge=18", "isTestEnv=true"});
    EXPECT_FALSE(bridge_->IncludeAD());
    EXPECT_TRUE(bridge_->ShowState("incentive_ad_2"));
    EXPECT_TRUE(bridge_->ShowState("banner"));
    EXPECT_FALSE(bridge_->ShowState("other"));
    EXPECT_EQ(bridge_->GetChannelName(), "oppo");
    EXPECT_EQ(bridge_->getAge(), 18);
    EXPECT_TRUE(bridge_->isTestEnv());
    EXPECT_EQ(bridge_->GetConfigString("k"), "");  // not configured: the kind's default
    EXPECT_FALSE(bridge_->isAgreePolicy());
}

TEST_F(StandIn, VideoReadinessFollowsItsKey) {
    for (const char* mode : {"ready", "notReady", "afterLoad"}) {
        // Each mode needs a fresh scene and channel. The framework also calls SetUp before the
        // test and TearDown after it, so both run twice in a row here and have to tolerate that.
        SetUp();
        Use({std::string("videoReady=") + mode});
        const bool before = bridge_->isReadyRewardVideo();
        bridge_->loadRewardVideo();
        const bool after = bridge_->isReadyRewardVideo();
        // Before loading only "ready" has a video, and afterwards "afterLoad" has one too;
        // "notReady" stays without one whatever is loaded.
        EXPECT_EQ(before, std::string(mode) == "ready") << mode;
        EXPECT_EQ(after, std::string(mode) != "notReady") << mode;
        TearDown();
    }
}

TEST_F(StandIn, VideoAnswersComeFramesLaterNeverInsideTheCall) {
    struct Case {
        std::vector<std::string> flags;
        std::vector<Answer> expected;  // frames counted from the call's frame (1)
    };
    // The call is made in frame 1, so the default delay of 30 gives 31 and a delay of 5 gives 6.
    // For twice, the first answer comes at 1 + 2 = 3 and the second 7 frames after it, at 10.
    const Case cases[] = {
        {{"video=success"}, {{31, true}}},
        {{"video=fail", "videoFrames=5"}, {{6, false}}},
        {{"video=none"}, {}},
        {{"video=twice", "videoFrames=2", "repeatFrames=7"}, {{3, true}, {10, true}}},
    };
    for (const Case& c : cases) {
        SetUp();
        Use(c.flags);
        // The hook runs in every frame but asks for the video in the first one only. Making the
        // call from inside a frame gives the expected numbers a fixed start.
        scene_->AddFrameHook(engine::FramePhase::Update, [this] {
            if (engine::Time::FrameCount() == 1) {
                bridge_->ShowRewardVideoAD("InnTaskDaily");
                EXPECT_TRUE(answers_.empty());  // nothing inside the call
            }
        });
        // Long enough to pass the latest expected frame, 31, so a surplus answer soon after it, or
        // one under video=none, would be noticed.
        Tick(100);
        EXPECT_EQ(answers_, c.expected) << c.flags[0];
        TearDown();
    }
}

TEST_F(StandIn, AskShowsTheVideoPanelAndItsButtonsAnswer) {
    using V = SdkStandInOverlay::VideoChoice;
    DesktopSdkStandIn& standIn = Use({"video=ask"});
    EXPECT_EQ(scene_->Find("/SdkStandIn/Video"), nullptr);  // hidden
    for (V choice : {V::Success, V::Fail, V::Close}) {
        answers_.clear();
        bridge_->ShowRewardVideoAD("ChestTimeReduce");
        // Kept in a variable because Find returns nothing for a hidden object, and the panel must
        // still be examined after it has closed.
        engine::GameObject* panel = scene_->Find("/SdkStandIn/Video");
        ASSERT_NE(panel, nullptr);
        for (const char* button : {"Success", "Fail", "Close"})
            EXPECT_NE(scene_->Find(std::string("/SdkStandIn/Video/") + button), nullptr);
        // 40 frames is more than the default delay of 30, so an answer on the ordinary timer would
        // show up here.
        Tick(40);
        EXPECT_TRUE(answers_.empty());  // the panel waits for the player
        standIn.ChooseVideo(choice);
        EXPECT_FALSE(panel->ActiveSelf());
        // The panel closes at once but the answer follows in the next frame, chosen + 1. Close
        // gives no answer at all, as when a player leaves the video early.
        const uint64_t chosen = engine::Time::FrameCount();
        Tick(3);
        if (choice == V::Close) {
            EXPECT_TRUE(answers_.empty());
        } else {
            EXPECT_EQ(answers_, (std::vector<Answer>{{chosen + 1, choice == V::Success}}));
        }
    }
    EXPECT_EQ(standIn.VideoPanelShown(), 3);
}

// Four ExitSDK calls open the dialog three times: the first opens it, the second closes it, and
// the third and fourth open it again after it was closed. Cancel must not request a quit, Confirm
// must.
TEST_F(StandIn, ExitShowsTheDialogQuitsOrIsIgnored) {
    using E = SdkStandInOverlay::ExitChoice;
    {
        DesktopSdkStandIn& standIn = Use({});
        EXPECT_EQ(scene_->Find("/SdkStandIn/ExitDialog"), nullptr);  // hidden
        bridge_->ExitSDK();
        engine::GameObject* dialog = scene_->Find("/SdkStandIn/ExitDialog");
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(scene_->Find("/SdkStandIn/ExitDialog/Confirm"), nullptr);
        ASSERT_NE(scene_->Find("/SdkStandIn/ExitDialog/Cancel"), nullptr);
        EXPECT_TRUE(dialog->ActiveSelf());
        bridge_->ExitSDK();  // a second back key closes it
        EXPECT_FALSE(dialog->ActiveSelf());
        bridge_->ExitSDK();
        standIn.ChooseExit(E::Cancel);
        EXPECT_FALSE(dialog->ActiveSelf());
        EXPECT_FALSE(engine::Application::QuitRequested());
        bridge_->ExitSDK();
        standIn.ChooseExit(E::Confirm);
        EXPECT_TRUE(engine::Application::QuitRequested());
        EXPECT_EQ(standIn.ExitDialogShown(), 3);
    }
    for (const char* mode : {"quit", "ignore"}) {
        // TearDown comes first because the block above used the state set up by the framework. The
        // pair also has to clear the quit request left by Confirm, or the "ignore" round would
        // fail.
        TearDown();
        SetUp();
        DesktopSdkStandIn& standIn = Use({std::string("exit=") + mode});
        bridge_->ExitSDK();
        EXPECT_EQ(engine::Application::QuitRequested(), std::string(mode) == "quit") << mode;
        EXPECT_EQ(standIn.ExitDialogShown(), 0) << mode;
    }
}

// Touches must reach the overlay before the game, which takes two things: a canvas sorted above
// the game's and, while a dialog is up, an image that catches touches beside the buttons.
TEST_F(StandIn, TheOverlayIsAboveTheGameAndBlocksItsTouchesWhileUp) {
    Use({});
    engine::GameObject* root = scene_->Find("/SdkStandIn");
    ASSERT_NE(root, nullptr);
    auto* canvas = root->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->sortingOrder, 2);  // the game's three canvases are 0, 1 and 2
    // The dialog's own object is a full-screen touch target under its buttons.
    bridge_->ExitSDK();
    auto* blocker = scene_->Find("/SdkStandIn/ExitDialog")->GetComponent<engine::Image>();
    ASSERT_NE(blocker, nullptr);
    EXPECT_TRUE(blocker->raycastTarget);
}

// Each call and callback is one valid JSON line, whatever bytes its texts hold.
TEST_F(StandIn, AwkwardTextsKeepOneValidLineEach) {
    // Opened before Use so that the bridge's Initialize call becomes the first line of the file.
    SdkCallLog::Open(dir_.path() / "sdk-calls.jsonl");
    Use({});
    // The fourth text is not valid UTF-8: two stray bytes, then the first two bytes of a
    // three-byte character. The fifth gives its length of 10 because the constructor would
    // otherwise stop at the zero byte.
    const std::vector<std::string> texts = {"say \"hi\"", "two\nlines\r\n", "中文 文本", std::string("bad \xff\xfe bytes \xe4\xb8"),
                                            std::string("nul\0inside", 10), "back\\slash\ttab"};
    for (const std::string& t : texts) {
        bridge_->Share(t);
        PlatformMessages::Deliver(*scene_, InlandSdkTools::kObjectName, "ShareCallBack", t);
    }
    SdkCallLog::Close();
    std::ifstream in(dir_.path() / "sdk-calls.jsonl", std::ios::binary);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));  // throws on invalid UTF-8
    ASSERT_EQ(lines.size(), 1 + 2 * texts.size());
    EXPECT_EQ(lines[0]["method"], "Initialize");
    for (size_t i = 0; i < texts.size(); ++i) {
        const nlohmann::json& call = lines[1 + 2 * i];
        const nlohmann::json& back = lines[2 + 2 * i];
        EXPECT_EQ(call["dir"], "call");
        EXPECT_EQ(call["method"], "share");
        EXPECT_TRUE(call["result"].is_null());
        EXPECT_EQ(back["dir"], "callback");
        EXPECT_EQ(back["handled"], true);
        // Calls and callbacks share one sequence, so the two lines of a pair have consecutive
        // numbers.
        EXPECT_EQ(call["seq"].get<int>() + 1, back["seq"].get<int>());
        // Text 3 cannot come back unchanged, since its invalid bytes are replaced; it is compared
        // after the loop.
        if (i != 3) {
            EXPECT_EQ(call["args"][0], texts[i]);
            EXPECT_EQ(back["args"][0], texts[i]);
        }
    }
    // EF BF BD is the UTF-8 form of the replacement character U+FFFD. The two stray bytes give one
    // each, and the cut-off character gives a single one for its two bytes.
    EXPECT_EQ(lines[1 + 2 * 3]["args"][0], "bad \xEF\xBF\xBD\xEF\xBF\xBD bytes \xEF\xBF\xBD");
}

TEST_F(StandIn, AnUnwritableLogIsOneWarningAndTheGameGoesOn) {
    // Starts before Open, since the warning may come from there as well as from a later call.
    engine::LogCapture log;
    // Files cannot be created under /proc, even by a privileged user, so opening this path fails
    // wherever the test runs on Linux.
    SdkCallLog::Open("/proc/forbidden/sdk-calls.jsonl");
    Use({});
    bridge_->IncludeAD();
    bridge_->IncludeAD();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "sdk log"), 1);
    // Initialize and the two IncludeAD calls are counted although no file can be written, and they
    // add no further warnings.
    EXPECT_EQ(SdkCallLog::Get().calls, 3);
}

}  // namespace
}  // namespace platform_test
