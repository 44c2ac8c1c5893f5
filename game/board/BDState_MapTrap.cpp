/*
 * Takes its own copy of the board's trap list and steps through it with Advance until the index
 * falls below zero.
 */
#include "board/BDState_MapTrap.h"

#include "board/LevelBoard.h"

namespace GameLogic {

std::vector<StuffingBase*> BDState_MapTrap::Actors() const { return _board ? _board->TrapList : std::vector<StuffingBase*>{}; }

void BDState_MapTrap::Update() {
    if (_curIndex < 0) {
        Perform(EBDTranslation::MapTrapRoundComplete);
        return;
    }
    Advance();
}

}  // namespace GameLogic
