#pragma once
// The player's part of a round: a new round starts (RoundNum + 1), then the inner machine runs
// the drawing state, the equipment skills (peach sword, treasured sword, shovel), the wait after a
// sword's strike and the inner refill. Only the drawing state's attack callback (StartAttack)
// ends it; the skills come back to drawing within the same round.
#include "board/BDStateBase.h"

namespace GameLogic {

class PState_LuoYangShovel;

class BDState_PlayerDraw : public BDStateBase {
public:
    BDState_PlayerDraw(LevelControl* lvCont, BoardFSM* fsm);
    void Enter() override;
    void Update() override;
    void Exit() override;
    // Leaves the inner state and moves the round on to the attack.
    void StartAttack();

    // The round machine has stopped (the level left play): an armed shovel is disarmed.
    void DisarmSkills();

    BoardFSM& InnerFSM() { return _boardFSM; }

private:
    BoardFSM _boardFSM;
    PState_LuoYangShovel* _shovel = nullptr;
};

}  // namespace GameLogic
