/*
 * Runs the boss phase as two stages kept in _state. Acting walks _curIndex down through
 * _activeList, one boss at a time, and reaching -1 opens the search for a due dynamic boss. Each
 * fall that CheckDropBoss starts is held in _bossDropperList, and Dropping polls that list until a
 * finished fall finds no successor. The dynamic entries belong to the level controller, so what is
 * used up here stays used up in later rounds.
 */
#include "board/BDState_Boss.h"

#include "board/BoardRoot.h"
#include "board/BossFactory.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/ISourceDrop.h"
#include "engine/core/Transform.h"
#include "units/Boss.h"

namespace GameLogic {

namespace {
// A missing controller or drop handler counts as landed, so the phase does not wait on something
// that is not there.
bool DropsLanded(LevelControl* ctrl) { return !ctrl || !ctrl->SourceDrop || ctrl->SourceDrop->IsDropComplete(); }

engine::GameObject* UnitParent(LevelBoard* board) {
    return board && board->BoardRoot && board->BoardRoot->StuffingTrans ? board->BoardRoot->StuffingTrans->GetGameObject() : nullptr;
}
}  // namespace

std::vector<StuffingBase*> BDState_Boss::Actors() const { return _board ? _board->BossList : std::vector<StuffingBase*>{}; }

// SinceStart compares the round number itself; any other type counts rounds from the one in which
// the goal was met. With roundNum 2 and SuccessRoundNum 5, the entry is due from round 7 on.
bool BDState_Boss::IsDue(const LevelControl& ctrl, EBossAppearType type, int roundNum) {
    if (type == EBossAppearType::SinceStart) return ctrl.RoundNum >= roundNum;
    return ctrl.IsGoalComplete && ctrl.RoundNum - ctrl.SuccessRoundNum >= roundNum;
}

void BDState_Boss::Enter() {
    _dynamicBossList = _lvCont ? &_lvCont->CurDynamicBossList : nullptr;
    _state = EState::Acting;
    // The first boss starts even when it is dead; later ones are skipped when dead.
    BDState_ActorPhase::Enter();
}

void BDState_Boss::Update() {
    if (_state == EState::Acting) {
        if (_curIndex >= 0) {
            StuffingBase* boss = _activeList[_curIndex];
            // OnBoard is tested first, so IsRoundComplete is read only from a boss that passes it.
            if (OnBoard(boss) && !boss->IsRoundComplete) {
                boss->Update();
                return;
            }
            // The index has not moved yet, so this wait also holds after the last boss and before
            // any dynamic boss falls.
            if (!DropsLanded(_lvCont)) return;
            --_curIndex;
            while (_curIndex >= 0 && (!OnBoard(_activeList[_curIndex]) || _activeList[_curIndex]->IsDead)) --_curIndex;
            if (_curIndex >= 0) _activeList[_curIndex]->StartRound();
            return;
        }
        if (CheckDropBoss()) {
            _state = EState::Dropping;
            return;
        }
        if (IsCurrent()) Perform(EBDTranslation::BossRoundComplete);
        return;
    }
    if (_state == EState::Dropping) {
        // Runs backwards so that an erase does not shift the droppers still to be looked at.
        for (int i = static_cast<int>(_bossDropperList.size()) - 1; i >= 0; --i) {
            if (!_bossDropperList[i]->IsComplete) continue;
            _bossDropperList.erase(_bossDropperList.begin() + i);
            // A new fall has just been appended to the list, so the loop ends here and the next
            // frame polls it.
            if (CheckDropBoss()) return;
        }
        if (_bossDropperList.empty() && IsCurrent()) Perform(EBDTranslation::BossRoundComplete);
    }
}

bool BDState_Boss::CheckDropBoss() {
    if (!_dynamicBossList || !_lvCont) return false;
    for (int i = static_cast<int>(_dynamicBossList->size()) - 1; i >= 0; --i) {
        // A copy, because the entry is erased below before its BossID is used.
        const DynamicBossData entry = (*_dynamicBossList)[i];
        if (!IsDue(*_lvCont, entry.BossAppearType, entry.RoundNum)) continue;
        // No cell can take it: the entry stays for a later round.
        Slot* slot = BossDropper::PickLandingSlot(_lvCont);
        if (!slot) return false;
        _dynamicBossList->erase(_dynamicBossList->begin() + i);
        // A boss the factory cannot make (logged there) uses its entry up and drops nothing.
        Boss* boss = BossFactory::CreateBoss(entry.BossID, UnitParent(_board), _lvCont);
        if (!boss) continue;
        auto dropper = std::make_unique<BossDropper>();
        dropper->DropSource(_lvCont, boss, slot);
        _bossDropperList.push_back(std::move(dropper));
        return true;
    }
    return false;
}

void BDState_Boss::Exit() {
    _state = EState::None;
    BDState_ActorPhase::Exit();
    for (auto& dropper : _bossDropperList)
        if (!dropper->IsComplete) dropper->Cancel();
    _bossDropperList.clear();
}

}  // namespace GameLogic
