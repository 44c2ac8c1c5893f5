#pragma once
// The player's part of a round: a new round starts (RoundNum + 1), then the inner machine runs
// the drawing state (and, later, the equipment skills with their refill). Only the drawing
// state's attack callback (StartAttack) ends it.
#include "board/BDStateBase.h"

namespace GameLogic {

class BDState_PlayerDraw : public BDStateBase {
public:
    BDState_PlayerDraw(LevelControl* lvCont, BoardFSM* fsm);
    void Enter() override;
    void Update() override;
    void Exit() override;
    // Leaves the inner state and moves the round on to the attack.
    void StartAttack();

    BoardFSM& InnerFSM() { return _boardFSM; }

private:
    BoardFSM _boardFSM;
};

}  // namespace GameLogic
