#pragma once
// The shovel (weapon 103): arms a buff for the next attack. The state returns to drawing on its
// first update and stays armed: its fight and cancel listeners and "SkillTipUI" stay while the
// player draws. The next fight tap (which the drawing state hears first) fires it, whether or not
// that tap starts an attack: one point of durability, and stone blocks the hero breaks drop twice
// until its next attack completes (MultiDropStone). A cancel from the bar disarms it.
//
// The level leaving play (a quit, a restart, a result) disarms an armed shovel: listeners off, tip
// closed, nothing spent; so the next level's first fight spends nothing unasked.
#include "board/PState_UseEquipmentBase.h"

namespace GameLogic {

class PState_LuoYangShovel : public PState_UseEquipmentBase {
public:
    static constexpr uint32_t kWeaponId = 103;

    PState_LuoYangShovel(LevelControl* lvCont, BoardFSM* fsm);
    void Enter() override;
    void Update() override;
    // Nothing: the shovel stays armed while the player draws.
    void Exit() override {}
    void StartFight() override;
    // "BOARD_COMPLETE_USE_EQUIPMENT"(103) and the hero's skill flag off; no transition.
    void UseEquipmentComplete() override;
    // The tip closes, the listeners end, the hero idles; no transition.
    void CancelUseEquipment(uint32_t equipmentid) override;
    // Listeners off and the tip closed, nothing spent (the round machine stopped).
    void Disarm();

    bool IsArmed() const { return _armed; }

private:
    bool _armed = false;
};

}  // namespace GameLogic
