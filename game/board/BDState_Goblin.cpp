/*
 * Takes a snapshot of the goblins that are angry on entry and walks it from the back. Units may
 * leave the board during the walk, so the snapshot is checked against the live list before a
 * goblin is used.
 */
#include "board/BDState_Goblin.h"

#include <algorithm>

#include "board/LevelBoard.h"
#include "framework/pools/ObjectPoolWithAction.h"
#include "units/Goblin.h"

namespace GameLogic {

namespace {
using Pool = Extend::Pool::ObjectPoolWithAction;
}

// Compares pointers without following them, so it can be asked about a goblin that no longer
// exists.
bool BDState_Goblin::OnBoard(StuffingBase* goblin) const {
    return _board && std::find(_board->GoblinList.begin(), _board->GoblinList.end(), goblin) != _board->GoblinList.end();
}

void BDState_Goblin::Enter() {
    // Returns a list still held from an earlier entry before a new one is borrowed.
    GiveBack();
    _angryGolins = Pool::Spawn<std::vector<StuffingBase*>>();
    if (_board)
        for (StuffingBase* unit : _board->GoblinList)
            if (static_cast<Goblin*>(unit)->IsAngry) _angryGolins->push_back(unit);
    _curIndex = static_cast<int>(_angryGolins->size()) - 1;
    if (_curIndex >= 0) (*_angryGolins)[_curIndex]->StartRound();
}

void BDState_Goblin::Update() {
    if (!_angryGolins) return;
    if (_curIndex >= 0) {
        StuffingBase* goblin = (*_angryGolins)[_curIndex];
        if (OnBoard(goblin) && !goblin->IsRoundComplete) {
            goblin->Update();
            return;
        }
        // At index 0 control falls through to the completion below, so the last goblin costs no
        // extra frame.
        if (_curIndex > 0) {
            --_curIndex;
            StuffingBase* next = (*_angryGolins)[_curIndex];
            if (OnBoard(next)) next->StartRound();
            return;
        }
    }
    _angryGolins->clear();
    if (IsCurrent()) Perform(EBDTranslation::GoblinRoundComplete);
}

void BDState_Goblin::Exit() {
    GiveBack();
    _curIndex = -1;
}

void BDState_Goblin::GiveBack() {
    if (!_angryGolins) return;
    // Emptied before it goes back, so the pool holds no stale goblin pointers.
    _angryGolins->clear();
    Pool::Recycle(std::move(_angryGolins));
}

}  // namespace GameLogic
