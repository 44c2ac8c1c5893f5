#pragma once
// The path the script's autoplay draws in a player turn, picked from the turn probe's legal
// paths (depth-first from the hero, neighbours in NodeIndex order, a bounded number of
// extensions): a path onto the open door wins, else the fewest hearts lost where the path ends,
// then the most goal progress, then the most kills, then the longest, the first found on ties. A
// condition (a tutorial's attack judge) leaves out the paths it would refuse. No skills. Reads the board and the hero, changes
// nothing (the probe's own guarantee), so tests can ask it on any fixture board.
//
// The goal progress is counted per target by the level's goal type (GoalProgress): a new goal
// kind adds its case there and the rest of the scoring stays as it is.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/BoardEnums.h"
#include "board/NodeIndex.h"
#include "board/TurnProbe.h"

namespace GameLogic {

class LevelControl;

// What the hero's run would do to one target of a path, as the run will queue it.
struct AutoplayTarget {
    NodeIndex cell;
    ESlotType kind = ESlotType::Empty;
    uint32_t monsterId = 0;  // bosses: their monster row's id; 0 otherwise
    int hp = 0;              // hit points before the run
    int attack = 0;          // the hit the run queues for it (a goblin always takes 1)
    int damage = 0;          // hit points the run takes from it (a boss takes the combo's blows)
    bool killed = false;     // the hit takes its last point (never for the door)
};

// A path's worth, compared field by field in this order.
struct AutoplayScore {
    bool door = false;  // the path ends on the open door
    int goal = 0;       // targets counting towards the level's goal
    int hearts = 0;     // attackers left alive that reach the cell the hero stops on (fewer wins)
    int kills = 0;
    int length = 0;  // targets
};

// What a waiting attack judge asks of the path, beside the game's own rules.
struct AutoplayCondition {
    int minTargets = 0;      // at least this many targets
    int maxTargets = 0;      // at most this many (0: no bound)
    bool gemInside = false;  // a material strictly between the hero and the last point, which is not one
    // Ties go to the path ending nearest the board's middle (a tutorial round whose next step
    // needs the hero to reach a cell it does not name yet).
    bool endNearMiddle = false;
    bool operator==(const AutoplayCondition&) const = default;
};

class AutoplayChoice {
public:
    AutoplayChoice() = delete;

    static constexpr std::size_t kMaxExtensions = 5000;
    // The hero and at most 49 targets fit one scripted draw (1 to 50 cells).
    static constexpr int kMaxTargets = 49;
    // The blows a boss takes from one attack of the hero's combo.
    static constexpr int kBossBlows = 3;

    // The targets of `path` (hero first), each with the hit it would take; empty when the path
    // does not start at the hero or names a cell without a slot.
    static std::vector<AutoplayTarget> Targets(const LevelControl& ctrl, const TurnProbe::Path& path);
    // How much one target adds to the running level's goal (0 without a layout).
    // Goblin goals: 1 per goblin killed. Bosses: the damage, for a goal boss, and for the door's
    // boss once the goal is met.
    static int GoalProgress(const LevelControl& ctrl, const AutoplayTarget& target);
    // Whether the monster row is one the level's boss goal counts.
    static bool IsGoalBoss(const LevelControl& ctrl, uint32_t monsterId);
    // The cell the hero stops on: the last target when the run takes it (or the door), else the
    // point before it.
    static NodeIndex EndCell(const TurnProbe::Path& path, const std::vector<AutoplayTarget>& targets);
    // Angry pieces left alive by the run that would hit the hero on `cell`: goblins orthogonally
    // beside it, bosses and elites whose attack range covers it. One heart each.
    static int HeartsLostAt(const LevelControl& ctrl, NodeIndex cell, const std::vector<AutoplayTarget>& targets);
    static AutoplayScore Score(const LevelControl& ctrl, const TurnProbe::Path& path);
    // Strictly better: door, then fewer hearts, then goal, then kills, then length.
    static bool Better(const AutoplayScore& a, const AutoplayScore& b);
    static bool Meets(const LevelControl& ctrl, const TurnProbe::Path& path, const AutoplayCondition& condition);
    // The legal paths found within `limit` extensions that meet `condition`, best first (a stable
    // order: the first found keeps a tie), at most `count`.
    static std::vector<TurnProbe::Path> Ranked(const LevelControl& ctrl, const AutoplayCondition& condition, std::size_t count,
                                               std::size_t limit = kMaxExtensions);
    // The pick among the legal paths found within `limit` extensions; none when the hero cannot
    // take a single target (or none meets the condition).
    static std::optional<TurnProbe::Path> Choose(const LevelControl& ctrl, std::size_t limit = kMaxExtensions,
                                                 const AutoplayCondition& condition = {});
};

}  // namespace GameLogic
