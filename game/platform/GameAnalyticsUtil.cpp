/*
 * Stands between the game and the analytics back end. Initialize works out whether this is the
 * first launch, makes the platform and hooks FromProgress and FromLevel into ProgressLinks, so
 * events named by text end in the same functions as direct calls. Those functions turn ids into
 * text where the platform wants text and hand over through Send. Events need Initialize to have
 * run; Reset takes the platform and both hooks away again.
 */
#include "platform/GameAnalyticsUtil.h"

#include <string_view>

#include "framework/states/MDebug.h"
#include "framework/storage/PrefsBool.h"
#include "platform/Analytics_Inland.h"
#include "progress/ProgressLinks.h"

namespace {

// Everything Initialize sets up for the run, kept together so Reset can clear it.
struct State {
    std::unique_ptr<MGameAnalytics::IAnalyticsPlatform> platform;
    bool firstLaunch = false;
};

State& S() {
    // Built on first use, so an event sent very early finds a null platform and not an unbuilt
    // global.
    static State state;
    return state;
}

template <class F>
void Send(F&& f) {
    // With no platform, before Initialize or after Reset, the event is dropped and not queued. The
    // call finishes before Send returns, which is why the lambdas below may capture by reference.
    if (MGameAnalytics::IAnalyticsPlatform* p = S().platform.get()) f(*p);
}

// The player progression names its events by the facade's names.
void FromProgress(std::string_view event, uint32_t id, int value) {
    // Names must match letter for letter. The value is a count for propsGet and propsUse and the
    // level id for WeaponUse; the other events ignore it.
    if (event == "propsGet") {
        GameAnalyticsUtil::propsGet(id, value);
    } else if (event == "propsUse") {
        GameAnalyticsUtil::propsUse(id, value);
    } else if (event == "WeaponUse") {
        GameAnalyticsUtil::WeaponUse(id, value);
    } else if (event == "WeaponBuild") {
        GameAnalyticsUtil::WeaponBuild(id);
    } else if (event == "WeaponRepair") {
        GameAnalyticsUtil::WeaponRepair(id);
    } else if (event == "ChestOpen") {
        GameAnalyticsUtil::ChestOpen(id);
    } else if (event == "TaskComplete") {
        GameAnalyticsUtil::TaskComplete(id);
    } else if (event == "TaskGetAward") {
        GameAnalyticsUtil::TaskGetAward(id);
    } else {
        MDebug::LogWarning("analytics: unknown progression event " + std::string(event) + ", dropped");
    }
}

// The level control names its events by the facade's names too ("level_Analytics" carries the
// status as its text and whether the level was passed before).
void FromLevel(std::string_view event, int levelId, std::string_view text, bool passed) {
    // The text is the start scene for LevelStart and the status for level_Analytics; the other
    // events ignore it, and only level_Analytics reads passed.
    if (event == "LevelStart") {
        GameAnalyticsUtil::LevelStart(levelId, std::string(text));
    } else if (event == "level_Analytics") {
        GameAnalyticsUtil::level_Analytics(levelId, std::string(text), passed);
    } else if (event == "LevelFinish") {
        GameAnalyticsUtil::LevelFinish(levelId);
    } else if (event == "LevelFailed") {
        GameAnalyticsUtil::LevelFailed(levelId);
    } else if (event == "LevelGoal2") {
        GameAnalyticsUtil::LevelGoal2(levelId);
    } else if (event == "LevelGoal3") {
        GameAnalyticsUtil::LevelGoal3(levelId);
    } else {
        MDebug::LogWarning("analytics: unknown level event " + std::string(event) + ", dropped");
    }
}

std::string Text(int v) { return std::to_string(v); }
// Separate from the int overload so that large ids keep their value: 4000000000 stays that and
// does not turn negative.
std::string Text(uint32_t v) { return std::to_string(v); }

}  // namespace

std::unique_ptr<MGameAnalytics::IAnalyticsPlatform> GameAnalyticsUtil::GetAnalyticsPlatform() {
    // The one place that picks the back end; anything implementing IAnalyticsPlatform can be
    // returned here.
    return std::make_unique<MGameAnalytics::Analytics_Inland>();
}

void GameAnalyticsUtil::Initialize() {
    Extend::PlayerPrefsValues::PrefsBool launched(kFirstLaunchKey, false);
    // Read before the mark is written, or no run would count as the first. With no mark stored the
    // default false makes firstLaunch true; the next line stores true, so the next run gets false.
    // A second Initialize in the same run would also find the mark and turn firstLaunch off.
    S().firstLaunch = !launched.GetValue();
    launched.SetValue(true);
    S().platform = GetAnalyticsPlatform();
    S().platform->Initialize();
    // Hooked up last, so the platform is ready when the first event comes through.
    ProgressLinks::SetAnalyticsSink(FromProgress);
    ProgressLinks::SetLevelAnalyticsSink(FromLevel);
}

void GameAnalyticsUtil::Reset() {
    S().platform.reset();
    // The stored launch mark is left alone, so an Initialize after this does not report a first
    // launch again.
    S().firstLaunch = false;
    ProgressLinks::SetAnalyticsSink(nullptr);
    ProgressLinks::SetLevelAnalyticsSink(nullptr);
}

bool GameAnalyticsUtil::IsFirstLaunch() { return S().firstLaunch; }
MGameAnalytics::IAnalyticsPlatform* GameAnalyticsUtil::Platform() { return S().platform.get(); }

void GameAnalyticsUtil::LevelStart(int lvID, const std::string& scene) {
    Send([&](auto& p) { p.LevelStart(Text(lvID), scene); });
}
void GameAnalyticsUtil::level_Analytics(int lvid, const std::string& status, bool completeBefore) {
    // The sense flips here: the facade is told whether the level was passed before, the platform
    // whether it is new. Level 5 passed before goes out with isNew false.
    Send([&](auto& p) { p.level_Analytics(Text(lvid), status, !completeBefore); });
}
void GameAnalyticsUtil::LevelFinish(int lvID) {
    Send([&](auto& p) { p.LevelFinish(Text(lvID)); });
}
void GameAnalyticsUtil::LevelFailed(int lvID) {
    Send([&](auto& p) { p.LevelFailed(Text(lvID)); });
}
void GameAnalyticsUtil::LevelGoal2(int lvID) {
    Send([&](auto& p) { p.LevelGoal2(Text(lvID)); });
}
void GameAnalyticsUtil::LevelGoal3(int lvID) {
    Send([&](auto& p) { p.LevelGoal3(Text(lvID)); });
}
void GameAnalyticsUtil::NewGuide(const std::string& guideName, int step) {
    // Sent only during the first launch, like OpenMenuUI; GuideShow and GuideFinish go out in any
    // run.
    if (!S().firstLaunch) return;
    Send([&](auto& p) { p.NewGuide(guideName, step); });
}
void GameAnalyticsUtil::OpenMenuUI() {
    if (!S().firstLaunch) return;
    Send([](auto& p) { p.FirstOpenMenuUI(); });
}
void GameAnalyticsUtil::GuideShow(int guideid, int idx) {
    Send([&](auto& p) { p.GuideShow(guideid, idx); });
}
void GameAnalyticsUtil::GuideFinish(int guideid) {
    Send([&](auto& p) { p.GuideFinish(guideid); });
}
void GameAnalyticsUtil::WeaponUse(uint32_t id, int lvID) {
    Send([&](auto& p) { p.WeaponUse(Text(id), Text(lvID)); });
}
void GameAnalyticsUtil::WeaponBuild(uint32_t id) {
    Send([&](auto& p) { p.WeaponBuild(Text(id)); });
}
void GameAnalyticsUtil::WeaponRepair(uint32_t id) {
    Send([&](auto& p) { p.WeaponRepair(Text(id)); });
}
void GameAnalyticsUtil::ChestOpen(uint32_t id) {
    Send([&](auto& p) { p.ChestOpen(Text(id)); });
}
void GameAnalyticsUtil::TaskComplete(uint32_t taskId) {
    Send([&](auto& p) { p.TaskComplete(Text(taskId)); });
}
void GameAnalyticsUtil::TaskGetAward(uint32_t taskId) {
    Send([&](auto& p) { p.TaskGetAward(Text(taskId)); });
}
void GameAnalyticsUtil::propsGet(uint32_t id, int num) {
    // Id and count stay numbers here, unlike the weapon, chest and task ids; the back end does any
    // conversion.
    Send([&](auto& p) { p.propsGet(id, num); });
}
void GameAnalyticsUtil::propsUse(uint32_t id, int num) {
    Send([&](auto& p) { p.propsUse(id, num); });
}
void GameAnalyticsUtil::OpenUI(const std::string& uiname) {
    Send([&](auto& p) { p.OpenUI(uiname); });
}
void GameAnalyticsUtil::InnTreatment() {
    Send([](auto& p) { p.InnTreatment(); });
}
void GameAnalyticsUtil::RewardVideo(const std::string& scene, const std::string& rewardState) {
    // Both texts pass through unchanged, and the back end decides which states it sends.
    Send([&](auto& p) { p.RewardVideo(scene, rewardState); });
}
