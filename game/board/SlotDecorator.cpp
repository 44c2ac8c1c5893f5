/*
 * Ties a decorator to a level's board: Init registers it there, and Release undoes that once until
 * the next Init.
 */
#include "board/SlotDecorator.h"

#include "board/LevelBoard.h"
#include "board/LevelControl.h"

namespace GameLogic {

void SlotDecorator::Init(LevelControl* lvCtrl, const std::vector<DecoratorEffectNode>&, const std::string& paramStr) {
    _lvCtrl = lvCtrl;
    _board = lvCtrl ? lvCtrl->LevelBoard.get() : nullptr;
    // Parsed before registering, so the board never gets a decorator without its parameters.
    ParseCustomParams(paramStr);
    IsReleased = false;
    RegisterOnBoard();
}

void SlotDecorator::Release() {
    if (IsReleased) return;
    // Set first, so a Release reached again from the hooks below returns at once.
    IsReleased = true;
    UnregisterOnBoard();
    OnRelease();
    _lvCtrl = nullptr;
}

void SlotDecorator::RegisterOnBoard() {
    if (_board) _board->RegisterDecorator(this);
}

void SlotDecorator::UnregisterOnBoard() {
    if (_board) _board->UnregisterDecorator(this);
}

}  // namespace GameLogic
