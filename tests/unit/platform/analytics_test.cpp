/*
 * Checks which bridge calls the analytics facade produces, down to the kind of each argument.
 * Calls go from GameAnalyticsUtil through its back end and the bridge object to the fixture's
 * recording channel, where calls_ keeps them. Two tests enter one step earlier, through the named
 * events of ProgressLinks. For a call to arrive, the bridge object must exist and
 * GameAnalyticsUtil::Initialize must have run. Waking the bridge makes a call of its own, so the
 * tests clear calls_ before they count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/system/Log.h"
#include "platform/Analytics_Inland.h"
#include "platform/Analytics_None.h"
#include "platform/GameAnalyticsStr.h"
#include "tutorial/GuideLineID.h"

namespace platform_test {
namespace {

using Args = std::vector<SdkValue>;
// Builds a text argument. The kind is part of the comparison, so the text "15" does not equal the
// number 15.
SdkValue T(const char* s) { return std::string(s); }
// Builds a 32-bit number, which the propsGet and propsUse events send as their amount where the
// others send text.
SdkValue I(int32_t v) { return v; }

// One operation to run and the call expected from it; args is not looked at when method is null.
struct Event {
    const char* name;
    std::function<void()> send;
    const char* method;  // nullptr: no call at all
    Args args;
};

// Every facade operation and the one bridge call it makes.
std::vector<Event> Events() {
    using A = GameAnalyticsUtil;
    using S = GameAnalyticsStr;
    // The lambda below copies this value, because the returned list is used after this function
    // has ended.
    const int smithyWeapon = static_cast<int>(GuideLineID::GuideLineSmithyWeapon);
    // Some expected values differ from what is passed in. The flag of level_Analytics is turned
    // round: false, not passed before, ends in _1 and true in _0. GuideFinish sends the name of a
    // known guide line, but the bare number for 42. propsUse goes out as propUse, and GuideShow(2,
    // 3) sends just the 3. The largest 32-bit value in WeaponRepair shows that the id is kept
    // unsigned on its way to text.
    return {
        {"Initialize", [] { A::Platform()->Initialize(); }, nullptr, {}},
        {"LevelStart", [] { A::LevelStart(5, S::LevelStartScene::lvpage_start); }, "startLevel", {T("5"), T("lvpage_start")}},
        {"level_Analytics new", [] { A::level_Analytics(5, S::LevelStatus::start, false); }, "CustomEventMap",
         {T("level_Analytics"), T("level"), T("level_5_start_1")}},
        {"level_Analytics passed before", [] { A::level_Analytics(5, S::LevelStatus::start, true); }, "CustomEventMap",
         {T("level_Analytics"), T("level"), T("level_5_start_0")}},
        {"LevelFinish", [] { A::LevelFinish(12); }, "finishLevel", {T("12")}},
        {"LevelFailed", [] { A::LevelFailed(-1); }, "failLevel", {T("-1")}},
        {"LevelGoal2", [] { A::LevelGoal2(3); }, "CustomEventMap", {T("LevelGoal"), T("LevelGoal2"), T("3")}},
        {"LevelGoal3", [] { A::LevelGoal3(3); }, "CustomEventMap", {T("LevelGoal"), T("LevelGoal3"), T("3")}},
        {"NewGuide", [] { A::NewGuide(S::GuideName::GuideLv1, 4); }, "CustomEventMap", {T("Guide"), T("Guide"), T("GuideLv1_4")}},
        {"OpenMenuUI", [] { A::OpenMenuUI(); }, "CustomEvent", {T("FirstOpenMenuUI")}},
        {"GuideShow", [] { A::GuideShow(2, 3); }, "CustomEventMap", {T("GuideShow"), T("GuideLineTask"), T("3")}},
        {"GuideFinish", [=] { A::GuideFinish(smithyWeapon); }, "CustomEventMap", {T("GuideFinish"), T("GuideLineSmithyWeapon"), T("1")}},
        {"GuideFinish outside the list", [] { A::GuideFinish(42); }, "CustomEventMap", {T("GuideFinish"), T("42"), T("1")}},
        {"WeaponUse", [] { A::WeaponUse(101, 7); }, "CustomEventMap", {T("WeaponUse"), T("101"), T("7")}},
        {"WeaponBuild", [] { A::WeaponBuild(101); }, "CustomEventMap", {T("Weapon"), T("WeaponBuild"), T("101")}},
        {"WeaponRepair", [] { A::WeaponRepair(4294967295u); }, "CustomEventMap", {T("Weapon"), T("WeaponRepair"), T("4294967295")}},
        {"ChestOpen", [] { A::ChestOpen(999); }, "CustomEventMap", {T("Box"), T("BoxOpen"), T("999")}},
        {"TaskComplete", [] { A::TaskComplete(99); }, "CustomEventMap", {T("Task"), T("TaskComplete"), T("99")}},
        {"TaskGetAward", [] { A::TaskGetAward(99); }, "CustomEventMap", {T("Task"), T("TaskGetAward"), T("99")}},
        {"propsGet", [] { A::propsGet(2001, 15); }, "customEventValue", {T("propsGet"), T("2001"), I(15)}},
        {"propsUse", [] { A::propsUse(2001, 3); }, "customEventValue", {T("propUse"), T("2001"), I(3)}},
        {"OpenUI", [] { A::OpenUI("SmithyUI"); }, "CustomEventMap", {T("OpenUI"), T("OpenUI"), T("SmithyUI")}},
        {"InnTreatment", [] { A::InnTreatment(); }, "CustomEvent", {T("InnTreatment")}},
        {"RewardVideo shown", [] { A::RewardVideo("InnTaskDaily", S::RewardState::BtnShow); }, "RewardBtnShow", {T("InnTaskDaily")}},
        {"RewardVideo clicked", [] { A::RewardVideo("InnTaskDaily", S::RewardState::BtnClick); }, "RewardBtnClick", {T("InnTaskDaily")}},
        {"RewardVideo video shown", [] { A::RewardVideo("InnTaskDaily", S::RewardState::VideoShow); }, nullptr, {}},
        {"RewardVideo complete", [] { A::RewardVideo("InnTaskDaily", S::RewardState::VideoComplete); }, nullptr, {}},
    };
}

using Analytics = PlatformTest;

TEST_F(Analytics, EveryFacadeCallMakesItsExactBridgeCall) {
    MakeBridge();
    GameAnalyticsUtil::Initialize();
    // OpenMenuUI and NewGuide send nothing after the first launch, so their entries in the table
    // would fail without this.
    ASSERT_TRUE(GameAnalyticsUtil::IsFirstLaunch());
    for (const Event& e : Events()) {
        calls_.clear();
        e.send();
        if (!e.method) {
            EXPECT_TRUE(calls_.empty()) << e.name;
            continue;
        }
        // Stops the test here if the count is wrong, as the next lines read calls_[0].
        ASSERT_EQ(calls_.size(), 1u) << e.name;
        EXPECT_EQ(calls_[0].method, e.method) << e.name;
        EXPECT_EQ(calls_[0].args, e.args) << e.name;
    }
}

TEST_F(Analytics, NothingGoesOutWithoutABridgeBeforeInitializeOrThroughTheSilentBackEnd) {
    // Before Initialize: no back end.
    MakeBridge();
    // Waking the bridge has already recorded its own call, which would spoil the check for
    // emptiness.
    calls_.clear();
    // The Initialize entry calls through Platform(), and before GameAnalyticsUtil::Initialize
    // there is no back end to call; the other operations have to cope with that themselves.
    for (const Event& e : Events())
        if (std::string(e.name) != "Initialize") e.send();
    EXPECT_TRUE(calls_.empty());

    // The silent back end answers every operation with nothing.
    MGameAnalytics::Analytics_None none;
    // Called through the interface, as the facade does, so that the overrides are what is tested.
    MGameAnalytics::IAnalyticsPlatform& p = none;
    p.Initialize();
    p.LevelStart("1", "x");
    p.LevelFinish("1");
    p.LevelFailed("1");
    p.NewGuide("g", 1);
    p.FirstOpenMenuUI();
    p.LevelGoal2("1");
    p.LevelGoal3("1");
    p.WeaponUse("1", "2");
    p.WeaponBuild("1");
    p.WeaponRepair("1");
    p.ChestOpen("1");
    p.TaskComplete("1");
    p.TaskGetAward("1");
    p.RewardVideo("s", GameAnalyticsStr::RewardState::BtnShow);
    p.level_Analytics("1", "start", true);
    p.GuideFinish(1);
    p.GuideShow(1, 2);
    p.propsGet(1, 2);
    p.propsUse(1, 2);
    p.OpenUI("InnUI");
    p.InnTreatment();
    EXPECT_TRUE(calls_.empty());

    // A destroyed bridge drops the events; a new one gets them again.
    GameAnalyticsUtil::Initialize();
    // The back end stays in place while its bridge object goes, so the events are lost at the last
    // step, with no error.
    scene_->DestroyImmediate(scene_->Find(InlandSdkTools::kObjectName));
    for (const Event& e : Events()) e.send();
    EXPECT_TRUE(calls_.empty());
    MakeBridge();
    calls_.clear();
    // Works without a second GameAnalyticsUtil::Initialize, so the back end must not hold on to
    // the bridge it found earlier.
    GameAnalyticsUtil::LevelFinish(1);
    EXPECT_EQ(Methods(), std::vector<std::string>{"finishLevel"});
}

TEST_F(Analytics, FirstLaunchEventsOnlyInTheFirstRunOverARealSettingsStore) {
    MakeBridge();
    // A file apart from the fixture's own settings.json, so that the first run here finds no
    // earlier settings.
    const auto file = dir_.path() / "first-launch" / "settings.json";
    std::filesystem::create_directories(file.parent_path());
    std::vector<bool> firstLaunch;
    std::vector<size_t> sent;
    // Each pass stands for one run of the game: a fresh store, Initialize, some events, then a
    // save. The second pass can learn of the first through the file alone.
    for (int run = 0; run < 2; ++run) {
        engine::SettingsStore store(file);  // each run reads the file afresh
        engine::Settings::Use(&store);
        GameAnalyticsUtil::Initialize();
        firstLaunch.push_back(GameAnalyticsUtil::IsFirstLaunch());
        calls_.clear();
        GameAnalyticsUtil::OpenMenuUI();
        GameAnalyticsUtil::OpenMenuUI();  // every showing in the first run
        GameAnalyticsUtil::NewGuide(GameAnalyticsStr::GuideName::GuideLv2, 1);
        GameAnalyticsUtil::LevelFinish(1);  // not limited
        sent.push_back(calls_.size());
        ASSERT_TRUE(store.Save());  // the quit saves the store
        // The local store ends with this pass, so the global pointer goes back to the fixture's
        // store before then.
        engine::Settings::Use(store_.get());
    }
    EXPECT_EQ(firstLaunch, (std::vector<bool>{true, false}));
    // The first run sends two menu showings, one guide step and one finished level, 4 in all; the
    // second sends just the finished level.
    EXPECT_EQ(sent, (std::vector<size_t>{4, 1}));
    engine::SettingsStore after(file);
    // Still 1 after two runs, so the key is a mark that the game has been launched, not a count of
    // launches.
    EXPECT_EQ(after.GetInt(GameAnalyticsUtil::kFirstLaunchKey), 1);
}

TEST_F(Analytics, TheProgressionEventsReachTheFacadeThroughTheirLink) {
    MakeBridge();
    GameAnalyticsUtil::Initialize();
    calls_.clear();
    // The event is chosen by its name, and the numbers become the arguments of the facade
    // operation. Those that take one number leave the last argument out.
    ProgressLinks::Analytics("propsGet", 2001, 4);
    ProgressLinks::Analytics("propsUse", 2001, 2);
    ProgressLinks::Analytics("WeaponUse", 101, 3);
    ProgressLinks::Analytics("WeaponBuild", 101);
    ProgressLinks::Analytics("WeaponRepair", 101);
    ProgressLinks::Analytics("ChestOpen", 999);
    ProgressLinks::Analytics("TaskComplete", 99);
    ProgressLinks::Analytics("TaskGetAward", 99);
    // Arguments alone are compared here; the method each event uses is checked by the facade test
    // above.
    const std::vector<Args> expected = {
        {T("propsGet"), T("2001"), I(4)},           {T("propUse"), T("2001"), I(2)},
        {T("WeaponUse"), T("101"), T("3")},         {T("Weapon"), T("WeaponBuild"), T("101")},
        {T("Weapon"), T("WeaponRepair"), T("101")}, {T("Box"), T("BoxOpen"), T("999")},
        {T("Task"), T("TaskComplete"), T("99")},    {T("Task"), T("TaskGetAward"), T("99")},
    };
    ASSERT_EQ(calls_.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(calls_[i].args, expected[i]) << i;

    engine::LogCapture log;
    // A name the link does not know is logged, not sent on.
    ProgressLinks::Analytics("Nonsense", 1);
    EXPECT_TRUE(log.Contains("unknown progression event Nonsense"));
    // After Reset there is no back end, so even a known event must end quietly.
    GameAnalyticsUtil::Reset();
    calls_.clear();
    ProgressLinks::Analytics("propsGet", 1, 1);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(Analytics, TheLevelEventsReachTheFacadeThroughTheirLink) {
    MakeBridge();
    GameAnalyticsUtil::Initialize();
    calls_.clear();
    // The text is the start scene for LevelStart and the status for level_Analytics, whose flag
    // follows it; the remaining events need the level alone.
    ProgressLinks::LevelAnalytics("LevelStart", 4, "success_next");
    ProgressLinks::LevelAnalytics("level_Analytics", 4, "start", false);
    ProgressLinks::LevelAnalytics("level_Analytics", 4, "success", true);
    ProgressLinks::LevelAnalytics("LevelFinish", 4);
    ProgressLinks::LevelAnalytics("LevelFailed", 4);
    ProgressLinks::LevelAnalytics("LevelGoal2", 4);
    ProgressLinks::LevelAnalytics("LevelGoal3", 4);
    // The methods are compared as well, since the level events are spread over startLevel,
    // finishLevel, failLevel and CustomEventMap. As in the table above, the flag false ends in _1
    // and true in _0.
    const std::vector<std::pair<const char*, Args>> expected = {
        {"startLevel", {T("4"), T("success_next")}},
        {"CustomEventMap", {T("level_Analytics"), T("level"), T("level_4_start_1")}},
        {"CustomEventMap", {T("level_Analytics"), T("level"), T("level_4_success_0")}},
        {"finishLevel", {T("4")}},
        {"failLevel", {T("4")}},
        {"CustomEventMap", {T("LevelGoal"), T("LevelGoal2"), T("4")}},
        {"CustomEventMap", {T("LevelGoal"), T("LevelGoal3"), T("4")}},
    };
    // Equal sizes have to be certain before the loop, which indexes both lists together.
    ASSERT_EQ(calls_.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(calls_[i].method, expected[i].first) << i;
        EXPECT_EQ(calls_[i].args, expected[i].second) << i;
    }

    engine::LogCapture log;
    ProgressLinks::LevelAnalytics("Nonsense", 1);
    EXPECT_TRUE(log.Contains("unknown level event Nonsense"));
    GameAnalyticsUtil::Reset();
    calls_.clear();
    // A valid event this time, so the silence comes from the missing back end and not from an
    // unknown name.
    ProgressLinks::LevelAnalytics("LevelFinish", 1);
    EXPECT_TRUE(calls_.empty());
}

}  // namespace
}  // namespace platform_test
