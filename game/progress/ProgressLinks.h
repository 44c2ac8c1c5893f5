#pragma once
// The calls the player progression makes into subsystems that are built beside it: the level
// progression (which normal-mode levels are passed, which level is being played) and the
// analytics facade. Each subsystem installs its link when it starts; until then a query answers
// false or 0 and an event is dropped, as an analytics event is when the SDK bridge is absent.
// Tests install their own links and reset them afterwards.
#include <cstdint>
#include <functional>
#include <string_view>

class ProgressLinks {
public:
    // Whether the normal-mode level is passed.
    using LevelPassQuery = std::function<bool(int levelId)>;
    // The id of the level being played (the level manager's CurLevelID).
    using CurrentLevelQuery = std::function<int()>;
    // One analytics event: its facade name ("propsGet", "WeaponUse", ...), the id it is about
    // and its number (an amount or a level id; 0 when the event has none).
    using AnalyticsSink = std::function<void(std::string_view event, uint32_t id, int value)>;
    // One level event of the analytics facade: its name ("LevelStart", "level_Analytics",
    // "LevelFinish", "LevelFailed", "LevelGoal2", "LevelGoal3"), the level id, its text (the
    // scene or the status; empty when the event has none) and whether the level was passed.
    using LevelAnalyticsSink = std::function<void(std::string_view event, int levelId, std::string_view text, bool passed)>;

    ProgressLinks() = delete;

    static void SetLevelPassQuery(LevelPassQuery query);
    static void SetCurrentLevelQuery(CurrentLevelQuery query);
    static void SetAnalyticsSink(AnalyticsSink sink);
    static void SetLevelAnalyticsSink(LevelAnalyticsSink sink);
    // Back to no links at all.
    static void Reset();

    static bool IsLevelPass(int levelId);
    static int CurLevelID();
    static void Analytics(std::string_view event, uint32_t id, int value = 0);
    static void LevelAnalytics(std::string_view event, int levelId, std::string_view text = {}, bool passed = false);
};
