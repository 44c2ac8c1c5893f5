#include "board/BDState_PlayerAttack.h"

#include "Config/CurveConfig.h"
#include "board/HeroAttackSeam.h"
#include "board/ISourceDrop.h"
#include "board/LevelControl.h"
#include "board/PathSeam.h"
#include "engine/core/Time.h"
#include "units/PlayerUnit.h"
#include "units/buff/BuffManager.h"

namespace GameLogic {

void BDState_PlayerAttack::Enter() {
    _playerUnit = _lvCont ? _lvCont->Player : nullptr;
    HeroAttackSeam::StartAttack(_playerUnit);
    PathSeam::UnifyColor(true);
    CurveConfig* curves = CurveConfig::Instance();
    _waitForSource = curves ? curves->MoveUpDuration : 1.0f;
    PathSeam::CloseSelectRect();
    // The range overlay closes here once it is built.
}

void BDState_PlayerAttack::Update() {
    if (_playerUnit && _lvCont && _lvCont->Player == _playerUnit && !_playerUnit->IsRoundComplete) {
        _playerUnit->Update();
        return;
    }
    if (!_lvCont) return;
    _lvCont->CheckGoalComplete();
    if (_waitForSource > 0.0f) {
        _waitForSource -= engine::Time::DeltaTime();
        return;
    }
    ISourceDrop* drops = _lvCont->SourceDrop.get();
    if (drops && !drops->IsDropComplete()) return;
    if (drops && drops->HasPickupWaiting()) drops->CollectSource();
    if (drops && !drops->IsCollectComplete()) return;
    if (_lvCont->IsShowingSpecialPerformance) return;
    _lvCont->OnPlayerAttackFinish();
    // A completed level has left Play: the round machine has no state and nothing happens.
    Perform(EBDTranslation::PlayerRoundComplete);
}

void BDState_PlayerAttack::Exit() {
    // The buffs that last one attack end here.
    BuffManager::Instance().ConditionReach(Buff::EBuffCondition::OnPlayerAttackComplete);
    _playerUnit = nullptr;
}

}  // namespace GameLogic
