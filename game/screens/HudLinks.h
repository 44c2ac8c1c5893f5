#pragma once
// What the in-level display reads from the rest of the game, in one place: the running level
// (id, goal icon and count, sub-goals, the goal flags held) and the main-line guide (progress and
// the guide screen). Each has a default reading the game's own managers; unit tests replace one
// with Use... and put the default back with Reset().
//
// Stand-ins until their owners exist: the guide calls read the saved guide progress and ShowGuide
// does nothing (no guide screen yet); the goal flags held are None until the level control keeps
// them.
#include <cstdint>
#include <functional>
#include <string>

#include "board/BoardEnums.h"

struct HudLevelInfo {
    bool running = false;  // false: no level runs (nothing else is filled in)
    int levelId = 0;
    std::string goalIcon;  // sprite name, "" for none
    int goalCount = 0;
    bool hasSubGoal2 = false;
    bool hasSubGoal3 = false;
    EGoalCompleteSign goalState = EGoalCompleteSign::None;  // flags held (stored ones and this run's)
};

class HudLinks {
public:
    HudLinks() = delete;

    // The running level, read from the level manager's current controller.
    static HudLevelInfo CurrentLevel();
    static int CurLevelID();

    // The main-line guide being played (the saved progress while the guide manager is missing).
    static int CurGuideLineID();
    static int CurMainLineGuideID();
    // Opens the guide's step; nothing until the guide screen exists.
    static void ShowGuide(int guide, int step);

    // Test seams.
    static void UseLevel(std::function<HudLevelInfo()> read);
    static void UseGuide(std::function<int()> progress, std::function<void(int, int)> show);
    static void Reset();
};
