#pragma once
// The angry goblins' turn: each angry goblin in list order from the last; one that has the hero
// orthogonally beside it attacks. GoblinRoundComplete in the frame the first one finished.
#include <memory>
#include <vector>

#include "board/BDStateBase.h"

namespace GameLogic {

class StuffingBase;

class BDState_Goblin : public BDStateBase {
public:
    using BDStateBase::BDStateBase;
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    bool OnBoard(StuffingBase* goblin) const;
    void GiveBack();

    std::unique_ptr<std::vector<StuffingBase*>> _angryGolins;  // from the shared list pool
    int _curIndex = -1;
};

}  // namespace GameLogic
