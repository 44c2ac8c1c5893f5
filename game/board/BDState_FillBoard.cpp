/*
 * Does all its board changes on entry and afterwards just polls the goblins' falling flags.
 */
#include "board/BDState_FillBoard.h"

#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/PathSeam.h"
#include "units/Goblin.h"

namespace GameLogic {

void BDState_FillBoard::Enter() {
    PathSeam::UnifyColor(false);
    PathSeam::Clear();
    if (!_board || !_lvCont || !_lvCont->Random) return;
    // Falling comes first: it settles which cells stay empty, and the fill then works on those.
    _board->FallGoblin();
    _board->FillGoblin(*_lvCont->Random, nullptr);
}

void BDState_FillBoard::Update() {
    if (_board)
        for (StuffingBase* unit : _board->GoblinList)
            if (static_cast<Goblin*>(unit)->IsFalling) return;
    Perform(EBDTranslation::FillBoardComplete);
}

}  // namespace GameLogic
