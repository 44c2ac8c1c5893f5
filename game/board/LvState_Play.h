#pragma once
// The level's Play state: the round machine (made once with the controller, reused by every
// level) runs from PlayerDraw, or from FillBoard right after a revive; leaving Play stops it.
#include "board/BoardFSM.h"
#include "board/SequenceFSM.h"

namespace GameLogic {

class LvState_Play : public LvStateBase {
public:
    LvState_Play(LevelControl* lvCont, SequenceFSM* fsm);
    void Enter() override;
    void Update() override;
    void Exit() override;

    BoardFSM& RoundFSM() { return _boardFSM; }

private:
    BoardFSM _boardFSM;
};

}  // namespace GameLogic
