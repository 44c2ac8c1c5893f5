#pragma once
// The end of a level's start phase: entering it starts the game (the level moves to Play).
#include "board/BDStateBase.h"

namespace GameLogic {

class LvState_Start;

class BDState_StartComplete : public BDStateBase {
public:
    BDState_StartComplete(LevelControl* lvCont, BoardFSM* fsm, LvState_Start* start) : BDStateBase(lvCont, fsm), _lvState_Start(start) {}
    void Enter() override;

private:
    LvState_Start* _lvState_Start;
};

}  // namespace GameLogic
