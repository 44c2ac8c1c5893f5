#pragma once
// The controller of the normal levels 1 to 90: the level machine's states, the goal accounting
// (goblin or boss goals, the door step, the two sub-goals), revive and the stored progress.
#include <cstdint>
#include <set>

#include "board/LevelControl.h"

namespace GameLogic {

class LvCtrl_Normal : public LevelControl {
public:
    explicit LvCtrl_Normal(engine::GameObject* boardRoot);

    // Empty, then the stored current level's layout (Temp).
    bool InitLevelData() override;
    // The base resets, the goal ids, then Start.
    void LevelStart() override;
    void OnEnemyKill(StuffingBase* unit) override;
    bool CheckGoalComplete() override;
    void OnPlayerDie() override;
    void OnLevelComplete() override;
    // Only in Failed: counts, the hero stands again, Play resumes at the refill.
    bool Revive() override;
    void SetToNextLvID() override;
    std::string GetCompleteSignKey(int lvid) const override;
    void Clear() override;

    // The layout's goal ids: trimmed, split at ",", every part that reads as an unsigned 32-bit
    // number (others skipped).
    static std::set<uint32_t> ParseGoalStuffingID(const std::string& text);
    const std::set<uint32_t>& GoalStuffingID() const { return _goalStuffingID; }
    bool KillDoor() const { return _killDoor; }

protected:
    void InitFSM() override;

private:
    // Starts the flight of a reached (sub-)goal from a board position; the pickups join with the
    // drops.
    void ShowCollectGoal(EGoalCompleteSign sign);

    bool _killDoor = false;
    std::set<uint32_t> _goalStuffingID;
};

}  // namespace GameLogic
