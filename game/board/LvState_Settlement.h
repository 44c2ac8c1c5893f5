#pragma once
// The two ends of a level (Success, Failed): a countdown, then the result goes to the settlement
// opener once. Leaving the state clears the level (Failed keeps it for a revive).
#include "board/SequenceFSM.h"

namespace GameLogic {

class LvState_Settlement : public LvStateBase {
public:
    LvState_Settlement(LevelControl* lvCont, SequenceFSM* fsm, float delaySeconds)
        : LvStateBase(lvCont, fsm), _delayToSettlementTime(delaySeconds) {}
    void Enter() override;
    void Update() override;
    void Exit() override { ClearOnExit(); }
    virtual void ShowSettlementUI() = 0;
    virtual void ClearOnExit();

    bool HasShown() const { return _hasShow; }

protected:
    float _delayToSettlementTime;
    float _delayToSettlement = 0.0f;
    bool _hasShow = false;
};

class LvState_Success : public LvState_Settlement {
public:
    using LvState_Settlement::LvState_Settlement;
    void Enter() override;
    void ShowSettlementUI() override;
};

class LvState_Failed : public LvState_Settlement {
public:
    using LvState_Settlement::LvState_Settlement;
    void Enter() override;
    void ShowSettlementUI() override;
    void ClearOnExit() override;
};

}  // namespace GameLogic
