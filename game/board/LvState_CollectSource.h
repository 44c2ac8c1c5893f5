#pragma once
// After the winning attack: the materials still on the board turn into pickups; once every drop
// has landed and been collected and the wait is over, Success.
#include "board/SequenceFSM.h"

namespace GameLogic {

class LvState_CollectSource : public LvStateBase {
public:
    LvState_CollectSource(LevelControl* lvCont, SequenceFSM* fsm, float waitSeconds)
        : LvStateBase(lvCont, fsm), _waitToSuccessDelay(waitSeconds) {}
    void Enter() override;
    void Update() override;

private:
    float _waitToSuccessDelay;
    float _wait = 0.0f;
};

}  // namespace GameLogic
