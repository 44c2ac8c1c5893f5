#pragma once
// The peach sword (weapon 101): a strike on every piece around the hero. Entering cuts the path
// back to the hero and shows the reach ("fangxing_1") in white; the fight button strikes: one
// point of damage to each piece of the reach at every "attack" event of the weapon's clip, then a
// pause of AttackCompleteDelay and the after-skill wait. During the weapon guide (main-line guide
// 8) the strike is free.
#include <vector>

#include "board/NodeIndex.h"
#include "board/PState_UseEquipmentBase.h"
#include "framework/messaging/Callback.h"

namespace GameLogic {

class PState_PeachSword : public PState_UseEquipmentBase {
public:
    static constexpr uint32_t kWeaponId = 101;

    PState_PeachSword(LevelControl* lvCont, BoardFSM* fsm);
    void Enter() override;
    void Exit() override;
    void StartFight() override;
    // One point of damage to the piece in `index` (nothing off the board or without a piece).
    void AttackSlot(NodeIndex index);

    const std::vector<NodeIndex>& AttackRange() const { return _attackRange; }

private:
    std::vector<NodeIndex> _attackRange;
    Extend::Event::Callback<> _completeTimer;  // the pending completion, empty when none
};

}  // namespace GameLogic
