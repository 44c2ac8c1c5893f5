#pragma once
// The drawing state of the player's turn: the path starts as the hero's point, touches are
// polled once per frame, and the fight button ("BOARD_START_FIGHT") commits the path. With only
// the hero on the path, level 1 shows a box that does nothing and any other level asks whether
// to skip the round. "BOARD_USE_EQUIPMENT" (a weapon id) moves to that weapon's skill state.
#include <cstdint>
#include <functional>

#include "board/BDStateBase.h"
#include "engine/core/Ref.h"

namespace GameLogic {

class PState_Draw : public BDStateBase {
public:
    static constexpr const char* kNoTargetText = "您还没有选择小怪，无法进行攻击";
    static constexpr const char* kSkipRoundText = "确定要跳过本回合吗？";
    static constexpr const char* kNoSkillText = "PState_Draw: no skill state for the weapon ";

    PState_Draw(LevelControl* lvCont, BoardFSM* fsm, std::function<void()> onStartAttack)
        : BDStateBase(lvCont, fsm), _onStartAttack(std::move(onStartAttack)) {}
    void Enter() override;
    void Update() override;
    void Exit() override;
    void StartFight();
    // The weapon's skill state (its id is the transition); an id without one is logged and
    // nothing changes.
    void UseEquipment(uint32_t equipmentId);
    // The commit: the judges agree, the hero takes the path, the round moves to the attack.
    void StartAttack();

    // Counts entries; a late answer of the skip box compares it with the one it was asked under.
    uint64_t EntryCount() const { return _entries; }

private:
    std::function<void()> _onStartAttack;
    engine::Lifetime _enterLife;  // the fight listener and the box answers of this entry
    uint64_t _entries = 0;
};

}  // namespace GameLogic
