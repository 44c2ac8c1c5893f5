#pragma once
// The chest drop: at most one chest per run, when the layout has the chest sub-goal, the chest
// was never taken, and its round has come; the chest is drawn from the layout's list by the
// engine's random numbers (0 to 99 against the running sum of the ratios). A chest with no
// landing cell is not made and tries again next round.
#include <memory>
#include <vector>

#include "board/BDStateBase.h"
#include "board/BossDropper.h"
#include "board/LevelData.h"

namespace GameLogic {

class BDState_DropChest : public BDStateBase {
public:
    using BDStateBase::BDStateBase;
    void Enter() override;
    void Update() override;
    void Exit() override;

    // The chest id for a draw r of 0..99: the first entry at which r < the running sum; 0 when
    // none is reached (the ratios add up to less than 100) or the list is empty.
    static uint32_t ChooseChest(const std::vector<ChestPriority>& list, int r);
    bool HasSpawnComplete() const { return _hasSpawnComplete; }

private:
    void TryDrop();

    bool _hasSpawnComplete = false;
    std::vector<std::unique_ptr<BossDropper>> _bossDropperList;
};

}  // namespace GameLogic
