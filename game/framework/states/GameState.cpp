/*
 * Holds the application states in one process-wide table and switches between them on the caller's
 * stack. The map owns the states and `current` only borrows from it, so a pointer from CurState
 * dies with Reset.
 */
#include "framework/states/GameState.h"

#include <map>
#include <stdexcept>

namespace {

struct StateTable {
    std::map<std::string, std::unique_ptr<IState>, std::less<>> states;
    IState* current = nullptr;
    std::string currentName;
};

StateTable& Table() {
    static StateTable table;
    return table;
}

}  // namespace

void GameState::AddState(const std::string& name, std::unique_ptr<IState> state) {
    StateTable& t = Table();
    if (t.states.count(name)) throw std::runtime_error("游戏状态添加重复:" + name);
    if (!state) throw std::invalid_argument("GameState::AddState: no state given for " + name);
    t.states.emplace(name, std::move(state));
}

void GameState::ChangeState(const std::string& name) {
    StateTable& t = Table();
    auto it = t.states.find(name);
    if (it == t.states.end()) throw std::runtime_error("游戏状态不存在:" + name);
    IState* next = it->second.get();
    std::string nextName = name;  // `name` may refer to text the leaving state owns
    if (t.current) t.current->Exit();
    t.current = next;
    t.currentName = std::move(nextName);
    // Nothing touches the table after this call, so a nested change keeps its result: if Enter of
    // A changes to B, B is still current when A's Enter returns.
    next->Enter();
}

void GameState::Update() {
    if (IState* s = Table().current) s->Update();
}

IState* GameState::CurState() { return Table().current; }

const std::string& GameState::CurStateName() { return Table().currentName; }

void GameState::Reset() {
    StateTable& t = Table();
    // Cleared before the states are destroyed, and without calling Exit.
    t.current = nullptr;
    t.currentName.clear();
    t.states.clear();
}
