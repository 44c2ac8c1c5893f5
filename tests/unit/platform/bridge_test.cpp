/*
 * Checks the bridge component, InlandSdkTools, in both directions: calls going out to the SDK and
 * messages coming back. Outgoing calls run from one table and are compared, by method, boxed
 * arguments and result kind, with what the fixture's recording channel gathers in calls_. Incoming
 * messages pass through PlatformMessages, delivered at once or posted for a later frame, and the
 * video ones end in the listener set with SetVideoAnswerListener. SdkCallLog's counters and the
 * captured log show what was counted or dropped. Creating a bridge already makes one Initialize
 * call, so tests that compare calls clear them first or count that one in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/system/Log.h"
#include "framework/widgets/UIButton.h"
#include "platform/JumpRelaxedGameBtn.h"
#include "platform/MoreGame.h"
#include "platform/UserCenterBtn.h"
#include "PlatformFixture.h"

namespace platform_test {
namespace {

using K = SdkKind;
using Args = std::vector<SdkValue>;

// The explicit std::string settles the kind as text, which matters because two SdkValues are equal
// only if they hold the same type as well as the same value.
SdkValue T(const char* s) { return std::string(s); }
// The int32_t parameter settles the kind: I(50) would not equal an SdkValue holding an int64_t 50.
SdkValue I(int32_t v) { return v; }
SdkValue B(bool v) { return v; }

// One row of the table. run performs the operation on a bridge; the other fields say what the
// channel must then have recorded. method is the SDK's own spelling, which can differ from the
// bridge's, as startLevel does for LevelStart. returns stays empty where the caller simply gets
// the channel's answer.
struct Operation {
    const char* name;
    std::function<SdkValue(InlandSdkTools&)> run;
    const char* method;
    Args args;
    K result;
    std::optional<SdkValue> returns{};  // what the operation gives back when it is not the SDK's result
};

// For operations without a result. The monostate is the empty value, so rows with and without a
// result fit the same std::function and the same comparison. Commas inside the call's own
// parentheses do not split the macro argument.
#define DO(expr) [](InlandSdkTools& b) -> SdkValue { b.expr; return std::monostate{}; }
// Boxes the operation's own return type, so a bridge method that returned a number of another
// width than its row's kind would fail the comparison.
#define GET(expr) [](InlandSdkTools& b) -> SdkValue { return SdkValue(b.expr); }

// Every operation of the bridge: the SDK method it calls, its boxed arguments in order and the
// kind its result is read as.
const std::vector<Operation>& Operations() {
    // Built on the first call and shared by reference afterwards. ShowBannerAd has two rows
    // because its flag is not passed on: true selects openBannerADBottom and false
    // openBannerADTop, both with the text alone. joinQQGroup asks the SDK for no result yet gives
    // its caller false, hence the extra column. The nickname check sends the text but not the
    // callback, which has no boxed form.
    static const std::vector<Operation> ops = {
        {"Initialize", DO(Initialize()), "Initialize", {}, K::None},
        {"GetChannelName", GET(GetChannelName()), "getChannelName", {}, K::Text},
        {"LevelStart", DO(LevelStart("5", "lvpage_start")), "startLevel", {T("5"), T("lvpage_start")}, K::None},
        {"LevelFail", DO(LevelFail("5")), "failLevel", {T("5")}, K::None},
        {"LevelFinish", DO(LevelFinish("5")), "finishLevel", {T("5")}, K::None},
        {"CustomEvent", DO(CustomEvent("e")), "CustomEvent", {T("e")}, K::None},
        {"CustomEventMap", DO(CustomEventMap("e", "k", "v")), "CustomEventMap", {T("e"), T("k"), T("v")}, K::None},
        {"customEventValue", DO(customEventValue("e", "k", -3)), "customEventValue", {T("e"), T("k"), I(-3)}, K::None},
        {"RewardBtnShow", DO(RewardBtnShow("InnTaskDaily")), "RewardBtnShow", {T("InnTaskDaily")}, K::None},
        {"RewardBtnClick", DO(RewardBtnClick("InnTaskDaily")), "RewardBtnClick", {T("InnTaskDaily")}, K::None},
        {"LeisureGameSubject", DO(LeisureGameSubject()), "LeisureGameSubject", {}, K::None},
        {"ExitSDK", DO(ExitSDK()), "exit", {}, K::None},
        {"showUserCenter", DO(showUserCenter()), "showUserCenter", {}, K::None},
        {"ShowState", GET(ShowState("incentive_ad_2")), "showState", {T("incentive_ad_2")}, K::Bool},
        {"IncludeAD", GET(IncludeAD()), "includeAD", {}, K::Bool},
        {"isReadyRewardVideo", GET(isReadyRewardVideo()), "isReadyRewardVideo", {}, K::Bool},
        {"loadRewardVideo", DO(loadRewardVideo()), "loadRewardVideo", {}, K::None},
        {"ShowRewardVideoAD", DO(ShowRewardVideoAD("ChestTimeReduce")), "showRewardVideoAD", {T("ChestTimeReduce")}, K::None},

        {"isSupportBindAccount", GET(isSupportBindAccount()), "isSupportBindAccount", {}, K::Bool},
        {"BindAccount", DO(BindAccount()), "BindAccount", {}, K::None},
        {"login", DO(login()), "login", {}, K::None},
        {"ShowPrivacyPolicy", DO(ShowPrivacyPolicy()), "showPrivacyPolicy", {}, K::None},
        {"isAgreePolicy", GET(isAgreePolicy()), "isAgreePolicy", {}, K::Bool},
        {"setIsCustomPolicy", DO(setIsCustomPolicy(true)), "setIsCustomPolicy", {B(true)}, K::None},
        {"setAgreePolicy", DO(setAgreePolicy(false)), "setAgreePolicy", {B(false)}, K::None},
        {"showUserProtocolDetail", DO(showUserProtocolDetail()), "showUserProtocolDetail", {}, K::None},
        {"showPrivacyPolicyDetail", DO(showPrivacyPolicyDetail()), "showPrivacyPolicyDetail", {}, K::None},
        {"getUserProtocolUrl", GET(getUserProtocolUrl()), "getUserProtocolUrl", {}, K::Text},
        {"getPrivacyPolicyUrl", GET(getPrivacyPolicyUrl()), "getPrivacyPolicyUrl", {}, K::Text},
        {"isRealNameCertification", GET(isRealNameCertification()), "isRealNameCertification", {}, K::Bool},
        {"realNameCertification", DO(realNameCertification()), "realNameCertification", {}, K::None},
        {"getAge", GET(getAge()), "getAge", {}, K::Int},
        {"isSupportGameLaunchPrivilege", GET(isSupportGameLaunchPrivilege()), "isSupportGameLaunchPrivilege", {}, K::Bool},
        {"addGameCenterLaunchListener", DO(addGameCenterLaunchListener()), "addGameCenterLaunchListener", {}, K::None},
        {"launchGameCenter", DO(launchGameCenter()), "launchGameCenter", {}, K::None},
        {"LevelGiveUp", DO(LevelGiveUp("3")), "giveUpLevel", {T("3")}, K::None},
        {"OnUnlockLevel", DO(OnUnlockLevel("4")), "OnUnlockLevel", {T("4")}, K::None},
        {"SetPlayingGame", DO(SetPlayingGame(true)), "SetPlayingGame", {B(true)}, K::None},
        {"OnUnlockStage", DO(OnUnlockStage("s")), "OnUnlockStage", {T("s")}, K::None},
        {"OnRoundNum", DO(OnRoundNum(12)), "OnRoundNum", {I(12)}, K::None},
        {"OnPlayerLevel", DO(OnPlayerLevel(9)), "OnPlayerLevel", {I(9)}, K::None},
        {"CustomEventMapString", DO(CustomEventMapString("e", "v")), "CustomEventMapString", {T("e"), T("v")}, K::None},
        {"CustomEventObject", DO(CustomEventObject("e", "a", "1", "2", "3.5", "4.5", "6")), "CustomEventObject",
         {T("e"), T("a"), T("1"), T("2"), T("3.5"), T("4.5"), T("6")}, K::None},
        {"GetStandardTime", GET(GetStandardTime()), "getStandardTime", {}, K::Long},
        {"isTestEnv", GET(isTestEnv()), "isTestEnv", {}, K::Bool},
        {"GotoMarket", DO(GotoMarket()), "gotoMarket", {}, K::None},
        {"GameFourum", DO(GameFourum()), "GameForum", {}, K::None},
        {"GameRecommend", DO(GameRecommend()), "GameRecommend", {}, K::None},
        {"Share", DO(Share("c")), "share", {T("c")}, K::None},
        {"CallPhone", DO(CallPhone("110")), "callPhone", {T("110")}, K::None},
        {"CopyContent", GET(CopyContent("c")), "copyContent", {T("c")}, K::Bool},
        {"skipQQChat", GET(skipQQChat("123")), "skipQQChat", {T("123")}, K::Bool},
        {"joinQQGroup", GET(joinQQGroup("g")), "joinQQGroup", {T("g")}, K::None, SdkValue(false)},
        {"skipWeiChat", DO(skipWeiChat("c")), "skipWeiChat", {T("c")}, K::None},
        {"getHalvoSdkVersionName", GET(getHalvoSdkVersionName()), "getHalvoSdkVersionName", {}, K::Text},
        {"getHalvoSdkVersionCode", GET(getHalvoSdkVersionCode()), "getHalvoSdkVersionCode", {}, K::Int},
        {"ShowMarket", GET(ShowMarket()), "showMarket", {}, K::Bool},
        {"GiveGold", DO(GiveGold("g", 50)), "GiveGold", {T("g"), I(50)}, K::None},
        {"ShowAdTip", GET(ShowAdTip()), "showADTip", {}, K::Bool},
        {"isReadyNative", GET(isReadyNative()), "isReadyNative", {}, K::Bool},
        {"loadNative", DO(loadNative()), "loadNative", {}, K::None},
        {"HideNativeAd", DO(HideNativeAd()), "hideNativeAd", {}, K::None},
        {"ShowNativeAd", DO(ShowNativeAd("n", 1, 2, 3, 4)), "showNativeAd", {T("n"), I(1), I(2), I(3), I(4)}, K::None},
        {"LoadAndShowNative", DO(LoadAndShowNative("n", 5, 6, 7, 8)), "loadAndShowNative", {T("n"), I(5), I(6), I(7), I(8)}, K::None},
        {"ShowBannerAd bottom", DO(ShowBannerAd("main", true)), "openBannerADBottom", {T("main")}, K::None},
        {"ShowBannerAd top", DO(ShowBannerAd("main", false)), "openBannerADTop", {T("main")}, K::None},
        {"HideBannerAd", DO(HideBannerAd()), "closeBannerAD", {}, K::None},
        {"isReadyInterstitial", GET(isReadyInterstitial()), "isReadyInterstitial", {}, K::Bool},
        {"loadInterstitial", DO(loadInterstitial()), "loadInterstitial", {}, K::None},
        {"ShowInterstitial", DO(ShowInterstitial("i")), "showInterstitialAD", {T("i")}, K::None},
        {"LoadAndShowInterstitial", DO(LoadAndShowInterstitial("i")), "loadAndShowInterstitialAD", {T("i")}, K::None},
        {"isReadyInterstitialVideoAd", GET(isReadyInterstitialVideoAd()), "isReadyInterstitialVideoAd", {}, K::Bool},
        {"loadInterstitialVideoAd", DO(loadInterstitialVideoAd()), "loadInterstitialVideoAd", {}, K::None},
        {"ShowInterstitialVideoAd", DO(ShowInterstitialVideoAd("v")), "showInterstitialVideoAd", {T("v")}, K::None},
        {"LoadAndShowInterstitialVideoAd", DO(LoadAndShowInterstitialVideoAd("v")), "loadAndShowInterstitialVideoAd", {T("v")}, K::None},
        {"LoadAndShowRewardVideoAD", DO(LoadAndShowRewardVideoAD("BagReplenish")), "loadAndShowRewardVideoAD", {T("BagReplenish")}, K::None},
        {"showSplash", DO(showSplash("s")), "showSplash", {T("s")}, K::None},
        {"GetConfigString", GET(GetConfigString("k")), "GetConfigString", {T("k")}, K::Text},
        {"GetConfigInt", GET(GetConfigInt("k")), "GetConfigInt", {T("k")}, K::Int},
        {"GetConfigLong", GET(GetConfigLong("k")), "GetConfigLong", {T("k")}, K::Long},
        {"GetConfigFloat", GET(GetConfigFloat("k")), "GetConfigFloat", {T("k")}, K::Float},
        {"GetConfigDouble", GET(GetConfigDouble("k")), "GetConfigDouble", {T("k")}, K::Double},
        {"GetConfigBoolean", GET(GetConfigBoolean("k")), "GetConfigBoolean", {T("k")}, K::Bool},
        {"SensitiveWordsCheckNickName", DO(SensitiveWordsCheckNickName("名字", nullptr)), "sensitiveWordsCheckNickName", {T("名字")}, K::None},
    };
    return ops;
}

#undef DO
#undef GET

using Bridge = PlatformTest;

// The channel answers with Distinct of the kind it is asked for. Getting that same value back
// shows that the operation hands the SDK's result through unchanged; a row with returns set
// expects that value instead.
TEST_F(Bridge, EveryOperationCallsItsMethodWithBoxedArgumentsAndReadsItsKind) {
    InlandSdkTools* bridge = MakeBridge();
    for (const Operation& op : Operations()) {
        // Without this, calls_[0] would still be the Initialize call from MakeBridge or the call
        // of an earlier row.
        calls_.clear();
        const SdkValue got = op.run(*bridge);
        // ASSERT stops the test here, because calls_[0] below would be read out of range if the
        // operation had made no call.
        ASSERT_EQ(calls_.size(), 1u) << op.name;
        EXPECT_EQ(calls_[0].method, op.method) << op.name;
        EXPECT_EQ(calls_[0].args, op.args) << op.name;  // variants compare kind and value
        EXPECT_EQ(calls_[0].result, op.result) << op.name << " asks for " << SdkKindName(calls_[0].result);
        EXPECT_EQ(got, op.returns.value_or(RecordingChannel::Distinct(op.result))) << op.name;
    }
}

// An answer of the wrong kind is not converted: a text for getAge gives 0 and a bool for
// getChannelName gives an empty text. With no channel installed the caller gets false or 0 in the
// same way, and the call is still counted.
TEST_F(Bridge, ResultsOfAnotherKindOrWithoutAChannelAreTheKindsDefault) {
    InlandSdkTools* bridge = MakeBridge();
    channel_->answers["getAge"] = std::string("eighteen");
    channel_->answers["getChannelName"] = true;
    EXPECT_EQ(bridge->getAge(), 0);
    EXPECT_EQ(bridge->GetChannelName(), "");
    SdkChannel::Install(nullptr);
    engine::LogCapture log;
    EXPECT_FALSE(bridge->IncludeAD());
    EXPECT_EQ(bridge->GetConfigLong("k"), 0);
    EXPECT_EQ(SdkCallLog::Get().calls, 5);  // Initialize and the four, each recorded
}

// The five cash-out methods must not reach the SDK at all. The time half checks the conversions
// between milliseconds, seconds and dates, including a time before 1970 and one that is too large.
TEST_F(Bridge, CashOutDoesNothingAndTheTimeHelpersCountFrom1970) {
    InlandSdkTools* bridge = MakeBridge();
    // Removes the Initialize call so that calls_ can be expected empty. That check has to come
    // before the time half, whose GetStandardTime calls are recorded too.
    calls_.clear();
    bridge->cashOut();
    bridge->queryCashOutHistoryList();
    bridge->queryCashOutOrderResult();
    bridge->addOnCashOutStateListener();
    bridge->showCashOutUI();
    EXPECT_TRUE(calls_.empty());

    // One day is 86,400,000 ms, and 1,500 ms more makes 86,401,500. As a date this is the second
    // of January, one and a half seconds past midnight.
    channel_->answers["getStandardTime"] = int64_t{86'400'000 + 1'500};
    EXPECT_EQ(bridge->GetStandardTime(), 86'401'500);
    EXPECT_EQ(bridge->curdateTime().ToIsoString(), "1970-01-02T00:00:01.5000000");
    EXPECT_EQ(InlandSdkTools::dtVal2Bcd(0), engine::DateTime(1970, 1, 1));
    // GetDateTime gives whole seconds since 1970, so 86,400.9 becomes 86,400. The day before the
    // epoch comes out as -86,400 and is not clamped to 0.
    EXPECT_EQ(InlandSdkTools::GetDateTime(engine::DateTime(1970, 1, 2).AddSeconds(0.9)), 86'400);  // fraction dropped
    EXPECT_EQ(InlandSdkTools::GetDateTime(engine::DateTime(1969, 12, 31)), -86'400);
    // INT64_MAX milliseconds is roughly 292 million years, too far for a date. curdateTime then
    // gives the default DateTime, and one error is logged. The capture starts here so that the
    // count covers this step alone.
    engine::LogCapture log;
    channel_->answers["getStandardTime"] = int64_t{INT64_MAX};
    bridge->GetStandardTime();
    EXPECT_EQ(bridge->curdateTime(), engine::DateTime());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// Each of the three checks goes to the SDK, which with Initialize makes four calls. The pending
// entries are counted by text, so the repeated one counts once, and the other counts even though
// its callback is null: two in all.
TEST_F(Bridge, NicknameCheckKeepsTheFirstCallbackOfEachText) {
    InlandSdkTools* bridge = MakeBridge();
    bridge->SensitiveWordsCheckNickName("甲", [](const std::string&, bool) {});
    bridge->SensitiveWordsCheckNickName("甲", [](const std::string&, bool) {});
    bridge->SensitiveWordsCheckNickName("乙", nullptr);
    EXPECT_EQ(bridge->CheckNickNameCount(), 2u);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"Initialize", "sensitiveWordsCheckNickName", "sensitiveWordsCheckNickName",
                                                   "sensitiveWordsCheckNickName"}));
}

// A second bridge leaves Instance() alone but still makes its own Initialize call. Destroying the
// first empties Instance() although the second is alive; the place is filled only when a new
// bridge is created.
TEST_F(Bridge, FirstBridgeIsTheInstanceWeaklyAndASecondStillInitializes) {
    EXPECT_EQ(InlandSdkTools::Instance(), nullptr);
    InlandSdkTools* first = MakeBridge();
    EXPECT_EQ(InlandSdkTools::Instance(), first);
    InlandSdkTools* second = scene_->CreateObject("Another")->AddComponent<InlandSdkTools>();
    EXPECT_NE(second, first);
    EXPECT_EQ(InlandSdkTools::Instance(), first);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"Initialize", "Initialize"}));

    scene_->Destroy(first->GetGameObject());
    // Instance() is read after this flush, which carries out the destruction asked for above
    // without having to run a frame.
    scene_->FlushDestroyed();
    EXPECT_EQ(InlandSdkTools::Instance(), nullptr);  // the second does not step in
    InlandSdkTools* third = MakeBridge();
    EXPECT_EQ(InlandSdkTools::Instance(), third);
}

// Deliver returns whether the bridge knows the method. The loop checks that result, the counters
// and the log for each row, and the part after it checks the "handled" field written to the log
// file.
TEST_F(Bridge, TheSixCallbacksByTheirTableAndAnUnknownOneIsDropped) {
    MakeBridge();
    std::vector<bool> answers;
    // The listener captures this by reference, so the test can change its reply later on. True
    // tells the bridge that a video was waiting for the answer, false that none was.
    bool waiting = true;
    InlandSdkTools::SetVideoAnswerListener([&](bool success) {
        answers.push_back(success);
        return waiting;
    });
    // taken is what Deliver must return. logged is a text that must appear in the log, or nullptr
    // for a row that checks none.
    struct Case {
        const char* method;
        bool taken;
        bool handled;
        const char* logged;
    };
    const Case cases[] = {
        {"ShowAwardVideoCallBack", true, true, nullptr},
        {"ShowAwardVideoFailedCallBack", true, true, nullptr},
        {"ShareCallBack", true, true, nullptr},
        {"GotoMarketCallBack", true, true, nullptr},
        {"sensitiveWordsCheckNickNameCallBackSuccess", true, true, "文字判断成功小明"},
        {"sensitiveWordsCheckNickNameCallBackFailed", true, true, "文字判断失败小明"},
        {"NoSuchCallBack", false, false, "unknown callback NoSuchCallBack"},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps a message from an earlier row from satisfying this
        // row's check.
        engine::LogCapture log;
        // A copy taken before the delivery, so the checks measure the change. An unknown method on
        // the bridge's own object raises both callbacks and ignored, a known one raises only
        // callbacks.
        const SdkCallLog::Counts before = SdkCallLog::Get();
        EXPECT_EQ(PlatformMessages::Deliver(*scene_, InlandSdkTools::kObjectName, c.method, "小明"), c.taken) << c.method;
        EXPECT_EQ(SdkCallLog::Get().callbacks, before.callbacks + 1) << c.method;
        EXPECT_EQ(SdkCallLog::Get().ignored, before.ignored + (c.taken ? 0 : 1)) << c.method;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.method;
        }
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));  // the SDK's text is not read

    // With no video waiting, or no ad manager at all, the answer is taken but not handled.
    test::TempDir dir;
    // Opened after the loop, so the file holds the two deliveries below and none of the seven
    // above.
    SdkCallLog::Open(dir.path() / "log.jsonl");
    waiting = false;
    PlatformMessages::Deliver(*scene_, InlandSdkTools::kObjectName, "ShowAwardVideoCallBack", "x");
    InlandSdkTools::SetVideoAnswerListener(nullptr);
    {
        engine::LogCapture log;
        PlatformMessages::Deliver(*scene_, InlandSdkTools::kObjectName, "ShowAwardVideoFailedCallBack", "x");
        EXPECT_TRUE(log.Contains("no ad manager"));
    }
    // Closed before the file is read, so that both lines have been written out by then.
    SdkCallLog::Close();
    const std::string text = test::Slurp(dir.path() / "log.jsonl");
    // The raw strings fix the order of the keys as well as their values, so a change to the field
    // order of a log line breaks this check.
    EXPECT_NE(text.find(R"("method":"ShowAwardVideoCallBack","args":["x"],"handled":false)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("method":"ShowAwardVideoFailedCallBack","args":["x"],"handled":false)"), std::string::npos) << text;
}

// The lookup of the object fails before any method is considered, so ignored goes up and callbacks
// stays at 0. An unknown method on a known object, by contrast, raises both.
TEST_F(Bridge, AMessageToAnUnknownObjectIsAWarningAndDropped) {
    MakeBridge();
    engine::LogCapture log;
    EXPECT_FALSE(PlatformMessages::Deliver(*scene_, "Nobody", "ShareCallBack", ""));
    EXPECT_TRUE(log.Contains("Nobody"));
    EXPECT_EQ(SdkCallLog::Get().ignored, 1);
    EXPECT_EQ(SdkCallLog::Get().callbacks, 0);
}

TEST_F(Bridge, PostedMessagesArriveAtTheStartOfTheirFrameNeverEarlier) {
    MakeBridge();
    // Holds the frame number at which each answer arrived, so an early, late or repeated delivery
    // shows up as a wrong list.
    std::vector<uint64_t> frames;
    InlandSdkTools::SetVideoAnswerListener([&](bool) {
        frames.push_back(engine::Time::FrameCount());
        return true;
    });
    Tick(2);  // frame 2 is over
    PlatformMessages::Post(InlandSdkTools::kObjectName, "ShowAwardVideoCallBack", "", 1);  // already past: the next frame
    PlatformMessages::Post(InlandSdkTools::kObjectName, "ShowAwardVideoCallBack", "", 5);
    // Post only queues: even the message whose frame has passed must not reach the listener inside
    // the call.
    EXPECT_TRUE(frames.empty());
    // Runs frames 3 to 7. The message meant for frame 1 arrives in 3, the first frame to start
    // after it was posted, and the other in 5. The two further frames show that neither comes
    // again.
    Tick(5);
    EXPECT_EQ(frames, (std::vector<uint64_t>{3, 5}));
    EXPECT_EQ(PlatformMessages::Waiting(), 0u);
}

// MoreGame shows only on the channel named exactly "oppo"; the three buttons call the bridge.
TEST_F(Bridge, ButtonsCallTheBridgeAndMoreGameShowsOnlyForOppo) {
    MakeBridge();
    engine::LogCapture log;  // buttons without a touch graphic warn
    // Besides the exact name these are near misses: other case, a trailing space and an empty
    // text. They would pass if the comparison ignored case or trimmed its input.
    for (const char* channel : {"oppo", "OPPO", "oppo ", "", "desktop"}) {
        channel_->answers["getChannelName"] = std::string(channel);
        engine::GameObject* o = scene_->CreateObject("MoreGame");
        o->AddComponent<UIButton>();
        o->AddComponent<MoreGame>();
        Tick();
        EXPECT_EQ(o->ActiveSelf(), std::string(channel) == "oppo") << '"' << channel << '"';
        scene_->Destroy(o);
        // Lets the destruction take effect, so the next round does not start with this round's
        // button still in the scene.
        Tick();
    }
    struct Case {
        const char* name;
        // Adds the component under test to an object that already carries its UIButton, the same
        // order as in the loop above.
        std::function<void(engine::GameObject*)> add;
        const char* method;
    };
    const Case cases[] = {
        {"JumpRelaxedGameBtn", [](engine::GameObject* o) { o->AddComponent<JumpRelaxedGameBtn>(); }, "LeisureGameSubject"},
        {"UserCenterBtn", [](engine::GameObject* o) { o->AddComponent<UserCenterBtn>(); }, "showUserCenter"},
        {"MoreGame", [](engine::GameObject* o) { o->AddComponent<MoreGame>(); }, "LeisureGameSubject"},
    };
    // The loop above ended on "desktop", where MoreGame hides itself; its row below needs the one
    // channel on which it shows.
    channel_->answers["getChannelName"] = std::string("oppo");
    for (const Case& c : cases) {
        engine::GameObject* o = scene_->CreateObject(c.name);
        auto* button = o->AddComponent<UIButton>();
        c.add(o);
        Tick();
        // Drops calls made while the component started up, such as MoreGame asking for the channel
        // name. The comparison below is exact, so a click that made a second call would fail as
        // well.
        calls_.clear();
        button->OnClick().Invoke();
        EXPECT_EQ(Methods(), std::vector<std::string>{c.method}) << c.name;
    }
}

}  // namespace
}  // namespace platform_test
