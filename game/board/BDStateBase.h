#pragma once
// Base of every round state and of the player's inner states: the level controller, its board,
// the machine the state belongs to and the state's transitions (key -> next state).
//
// A death or a win can stop the machine from inside an actor's call (the level leaves Play and
// the round machine stops); a state that goes on after such a call checks IsCurrent() first.
#include <map>

#include "board/BoardFSM.h"
#include "board/FSMState.h"

namespace GameLogic {

class LevelBoard;
class LevelControl;

class BDStateBase : public FSMState {
public:
    BDStateBase(LevelControl* lvCont, BoardFSM* fsm);

    void Enter() override {}
    void Update() override {}
    void Exit() override {}

    // A key already present logs "AddTransition Duplicate: <key>" and keeps the first.
    void AddTransition(EBDTranslation key, EBDStateID id);
    // A missing key logs "DeleteTransition Not Exist: <key>".
    void DeleteTransition(EBDTranslation key);
    // The target of the key, or None.
    EBDStateID GetOutPutState(EBDTranslation key) const;

protected:
    // Whether this state is still its machine's current one.
    bool IsCurrent() const { return _fSMSystem && _fSMSystem->CurState == this; }
    // The key's transition on the owning machine.
    void Perform(EBDTranslation key);

    LevelBoard* _board = nullptr;
    LevelControl* _lvCont = nullptr;
    BoardFSM* _fSMSystem = nullptr;
    std::map<EBDTranslation, EBDStateID> _transMap;
};

}  // namespace GameLogic
