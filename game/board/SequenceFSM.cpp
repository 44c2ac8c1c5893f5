/*
 * Owns the level states by key and drives the current one, which is a plain pointer to a state.
 * PerformTransition resolves a key and ChangeState does the switch, while Update forwards to
 * whichever state is current.
 */
#include "board/SequenceFSM.h"

#include <string>

#include "framework/states/MDebug.h"

namespace GameLogic {

void SequenceFSM::AddState(ETrans_LvState key, std::unique_ptr<LvStateBase> state) {
    if (_stateMap.count(key)) {
        MDebug::LogError("LvFSMSystem.AddState,State already exist! -" + std::to_string(static_cast<int>(key)));
        return;
    }
    _stateMap[key] = std::move(state);
}

LvStateBase* SequenceFSM::GetState(ETrans_LvState key) const {
    auto it = _stateMap.find(key);
    return it == _stateMap.end() ? nullptr : it->second.get();
}

void SequenceFSM::PerformTransition(ETrans_LvState key) {
    LvStateBase* next = GetState(key);
    if (!next) {
        MDebug::LogError("GetState Failed -" + std::to_string(static_cast<int>(key)));
        return;
    }
    ChangeState(next);
}

void SequenceFSM::ChangeState(LvStateBase* state) {
    if (!state) return;
    if (CurState) CurState->Exit();
    // Set before Enter, so a state that asks for the current key while entering finds itself.
    CurState = state;
    state->Enter();
}

// Searches by pointer; on false the caller's key is left untouched.
bool SequenceFSM::CurKey(ETrans_LvState& key) const {
    for (const auto& [k, state] : _stateMap)
        if (state.get() == CurState) {
            key = k;
            return true;
        }
    return false;
}

void SequenceFSM::Update() {
    if (CurState) CurState->Update();
}

void SequenceFSM::Stop() {
    LvStateBase* current = CurState;
    // Cleared before Exit, unlike in ChangeState, so the leaving state already sees no current
    // state.
    CurState = nullptr;
    if (current) current->Exit();
}

}  // namespace GameLogic
