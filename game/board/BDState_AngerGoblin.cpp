/*
 * Starts the angering of goblins on entry, if the level's layout asks for it, then polls the
 * shared handler each update and leaves once that reports completion.
 */
#include "board/BDState_AngerGoblin.h"

#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "units/AngerGoblinHandler.h"

namespace GameLogic {

void BDState_AngerGoblin::Enter() {
    _angerGoblinHandler = AngerGoblinHandler::Instance();
    const ::LevelData* layout = _lvCont ? _lvCont->LevelData.get() : nullptr;
    // A layout implies a level controller, so _lvCont can be dereferenced for Random.
    if (!_angerGoblinHandler || !layout || !_board || !_lvCont->Random) return;
    if (layout->MaxAngryGoblin != 0 && layout->IncAngryGoblin != 0)
        _angerGoblinHandler->AngerGoblin(*_board, *_lvCont->Random, layout->IncAngryGoblin);
}

void BDState_AngerGoblin::Update() {
    if (_angerGoblinHandler && !_angerGoblinHandler->IsComplete) return;
    Perform(EBDTranslation::AngerGoblinComplete);
}

}  // namespace GameLogic
