#pragma once
// The game's one entry for analytics events. Each call turns its numbers into decimal text and
// forwards to the back end chosen at start-up (the publisher SDK's); before Initialize, or after
// Reset, events are dropped. NewGuide and OpenMenuUI are sent only during the first run after
// installation (the stored flag "GameAnalyticsUtil_isFirstLaunch").
#include <cstdint>
#include <memory>
#include <string>

#include "platform/IAnalyticsPlatform.h"

class GameAnalyticsUtil {
public:
    static constexpr const char* kFirstLaunchKey = "GameAnalyticsUtil_isFirstLaunch";

    GameAnalyticsUtil() = delete;

    // Start-up: decides the first-launch flag (and stores that the app has run), chooses the back
    // end, and links the player progression's events (materials, weapons, chests, daily tasks).
    static void Initialize();
    // No back end, no progression link, not a first launch.
    static void Reset();
    static bool IsFirstLaunch();
    static MGameAnalytics::IAnalyticsPlatform* Platform();

    static void LevelStart(int lvID, const std::string& scene);
    static void level_Analytics(int lvid, const std::string& status, bool completeBefore);
    static void LevelFinish(int lvID);
    static void LevelFailed(int lvID);
    static void LevelGoal2(int lvID);
    static void LevelGoal3(int lvID);
    static void NewGuide(const std::string& guideName, int step);
    static void OpenMenuUI();
    static void GuideShow(int guideid, int idx);
    static void GuideFinish(int guideid);
    static void WeaponUse(uint32_t id, int lvID);
    static void WeaponBuild(uint32_t id);
    static void WeaponRepair(uint32_t id);
    static void ChestOpen(uint32_t id);
    static void TaskComplete(uint32_t taskId);
    static void TaskGetAward(uint32_t taskId);
    static void propsGet(uint32_t id, int num);
    static void propsUse(uint32_t id, int num);
    static void OpenUI(const std::string& uiname);
    static void InnTreatment();
    static void RewardVideo(const std::string& scene, const std::string& rewardState);

private:
    static std::unique_ptr<MGameAnalytics::IAnalyticsPlatform> GetAnalyticsPlatform();
};
