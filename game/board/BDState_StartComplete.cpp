/*
 * Hands over to the level's start state as soon as it is entered.
 */
#include "board/BDState_StartComplete.h"

#include "board/LvState_Start.h"

namespace GameLogic {

void BDState_StartComplete::Enter() {
    if (_lvState_Start) _lvState_Start->StartGame();
}

}  // namespace GameLogic
