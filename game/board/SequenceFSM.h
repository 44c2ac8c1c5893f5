#pragma once
// The level machine: the running level's state (Empty, Start, Play, CollectSource, Success,
// Failed). A transition leaves the old state before it enters the new one; a transition to the
// current state leaves and enters it again.
#include <cstdint>
#include <map>
#include <memory>

#include "board/FSMState.h"

namespace GameLogic {

enum class ETrans_LvState : int32_t { Empty = 0, Start = 1, Play = 2, CollectSource = 3, Success = 4, Failed = 5 };

class LevelControl;
class SequenceFSM;

// Base of the level states; every operation is empty by default.
class LvStateBase : public FSMState {
public:
    LvStateBase(LevelControl* lvCont, SequenceFSM* fsm) : _lvCont(lvCont), _fSMSystem(fsm) {}
    virtual ~LvStateBase() = default;
    LvStateBase(const LvStateBase&) = delete;
    LvStateBase& operator=(const LvStateBase&) = delete;
    void Enter() override {}
    void Update() override {}
    void Exit() override {}

protected:
    LevelControl* _lvCont;
    SequenceFSM* _fSMSystem;
};

class SequenceFSM {
public:
    LvStateBase* CurState = nullptr;

    // A key already present logs "LvFSMSystem.AddState,State already exist! -" and keeps the first.
    void AddState(ETrans_LvState key, std::unique_ptr<LvStateBase> state);
    // A missing key logs "GetState Failed -" and changes nothing.
    void PerformTransition(ETrans_LvState key);
    void ChangeState(LvStateBase* state);
    void Update();
    // Leaves the current state; none is current afterwards.
    void Stop();
    LvStateBase* GetState(ETrans_LvState key) const;
    // The key of the current state; false when none is current.
    bool CurKey(ETrans_LvState& key) const;

private:
    std::map<ETrans_LvState, std::unique_ptr<LvStateBase>> _stateMap;
};

}  // namespace GameLogic
