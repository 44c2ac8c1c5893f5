/*
 * Keeps a state's table of keys and next states, and passes transition requests on to the machine
 * the state was built with.
 */
#include "board/BDStateBase.h"

#include <string>

#include "board/LevelControl.h"
#include "framework/states/MDebug.h"

namespace GameLogic {

// The board pointer is read once and not owned, so the level's board must exist before its states
// are built; otherwise _board stays null.
BDStateBase::BDStateBase(LevelControl* lvCont, BoardFSM* fsm)
    : _board(lvCont ? lvCont->LevelBoard.get() : nullptr), _lvCont(lvCont), _fSMSystem(fsm) {}

void BDStateBase::AddTransition(EBDTranslation key, EBDStateID id) {
    if (_transMap.count(key)) {
        MDebug::LogError(std::string("AddTransition Duplicate: ") + TranslationName(key));
        return;
    }
    _transMap[key] = id;
}

void BDStateBase::DeleteTransition(EBDTranslation key) {
    if (!_transMap.erase(key)) MDebug::LogError(std::string("DeleteTransition Not Exist: ") + TranslationName(key));
}

EBDStateID BDStateBase::GetOutPutState(EBDTranslation key) const {
    auto it = _transMap.find(key);
    return it == _transMap.end() ? EBDStateID::None : it->second;
}

void BDStateBase::Perform(EBDTranslation key) {
    if (_fSMSystem) _fSMSystem->PerformTransition(key);
}

}  // namespace GameLogic
