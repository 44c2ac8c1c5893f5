#pragma once
// The hero's attack along the drawn path, then the wait for its drops and pickups; the level may
// end here (OnPlayerAttackFinish), otherwise PlayerRoundComplete.
#include "board/BDStateBase.h"

namespace GameLogic {

class PlayerUnit;

class BDState_PlayerAttack : public BDStateBase {
public:
    using BDStateBase::BDStateBase;
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    PlayerUnit* _playerUnit = nullptr;
    float _waitForSource = 1.0f;  // seconds
};

}  // namespace GameLogic
