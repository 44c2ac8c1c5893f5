/*
 * Takes its own copy of the board's decorator list and steps through it with Advance until the
 * index falls below zero.
 */
#include "board/BDState_Decorator.h"

#include "board/LevelBoard.h"

namespace GameLogic {

std::vector<SlotDecorator*> BDState_Decorator::Actors() const { return _board ? _board->DecoratorList : std::vector<SlotDecorator*>{}; }

void BDState_Decorator::Update() {
    if (_curIndex < 0) {
        Perform(EBDTranslation::DecoratorComplete);
        return;
    }
    Advance();
}

}  // namespace GameLogic
