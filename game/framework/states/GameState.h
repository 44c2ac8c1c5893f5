#pragma once
// The application state table: named states, one of them current.
//
// ChangeState leaves the current state (Exit) before it enters the new one (Enter); the new state
// is current before its Enter runs, so a ChangeState made inside Enter leaves that state again
// before its Enter has finished (the start-up chain relies on this nesting). Changing to the current
// state leaves and enters it again. An exception from Enter or Exit leaves the table as it stood.
#include <memory>
#include <string>

#include "framework/states/IState.h"

class GameState {
public:
    GameState() = delete;

    // Registers a state under a name. Throws std::runtime_error "游戏状态添加重复:" + name when the
    // name is taken (the table stays unchanged and `state` is dropped).
    static void AddState(const std::string& name, std::unique_ptr<IState> state);
    // Leaves the current state and enters the named one, synchronously. Throws std::runtime_error
    // "游戏状态不存在:" + name when there is no such state; the current state is then neither left
    // nor changed.
    static void ChangeState(const std::string& name);
    // Update of the current state, if there is one.
    static void Update();

    // The current state and its name; nullptr and "" before the first change.
    static IState* CurState();
    static const std::string& CurStateName();

    // Drops every state (application shutdown and tests). Never call it from inside a state.
    static void Reset();
};
