/*
 * Keeps the states by id, owns them, and forwards Update to the current one. A transition key is
 * resolved by the current state into a target id, which is then looked up in the map. CurState and
 * CurStateID are shared with code that runs inside Exit and Enter, so the order in which they
 * change decides what a nested Stop or transition sees. A machine without a current state ignores
 * updates and transitions.
 */
#include "board/BoardFSM.h"

#include <stdexcept>

#include "board/BDStateBase.h"
#include "board/LevelControl.h"
#include "framework/states/MDebug.h"

namespace GameLogic {

const char* StateIDName(EBDStateID id) {
    switch (id) {
        case EBDStateID::None: return "None";
        case EBDStateID::PlayerDraw: return "PlayerDraw";
        case EBDStateID::PlayerAttack: return "PlayerAttack";
        case EBDStateID::AngerGoblin: return "AngerGoblin";
        case EBDStateID::Boss: return "Boss";
        case EBDStateID::FillBoard: return "FillBoard";
        case EBDStateID::Goblin: return "Goblin";
        case EBDStateID::MapTrap: return "MapTrap";
        case EBDStateID::Decorator: return "Decorator";
        case EBDStateID::DropChest: return "DropChest";
        case EBDStateID::PeachSword: return "PeachSword";
        case EBDStateID::TreasuredSword: return "TreasuredSword";
        case EBDStateID::LuoYangShovel: return "LuoYangShovel";
        case EBDStateID::PlayerRoundSource: return "PlayerRoundSource";
    }
    // Reached by a value outside the enumeration, such as one cast from a number.
    return "?";
}

const char* TranslationName(EBDTranslation key) {
    switch (key) {
        case EBDTranslation::None: return "None";
        case EBDTranslation::PlayerDrawComplete: return "PlayerDrawComplete";
        case EBDTranslation::PlayerRoundComplete: return "PlayerRoundComplete";
        case EBDTranslation::MapTrapRoundComplete: return "MapTrapRoundComplete";
        case EBDTranslation::BossRoundComplete: return "BossRoundComplete";
        case EBDTranslation::GoblinRoundComplete: return "GoblinRoundComplete";
        case EBDTranslation::FillBoardComplete: return "FillBoardComplete";
        case EBDTranslation::AngerGoblinComplete: return "AngerGoblinComplete";
        case EBDTranslation::DecoratorComplete: return "DecoratorComplete";
        case EBDTranslation::DropChestComplete: return "DropChestComplete";
        case EBDTranslation::UseEquipmentComplete: return "UseEquipmentComplete";
        case EBDTranslation::UseEquipmentCancel: return "UseEquipmentCancel";
        case EBDTranslation::UsePeachSword: return "UsePeachSword";
        case EBDTranslation::UseTreasuredSword: return "UseTreasuredSword";
        case EBDTranslation::UseLuoYangShovel: return "UseLuoYangShovel";
        case EBDTranslation::PlayerRoundSourceComplete: return "PlayerRoundSourceComplete";
    }
    return "?";
}

BoardFSM::BoardFSM() = default;
// Defined here, where BDStateBase is a complete type, because destroying the map deletes the
// states it owns.
BoardFSM::~BoardFSM() = default;

void BoardFSM::AddState(EBDStateID id, std::unique_ptr<BDStateBase> state) {
    // The first state under an id wins; the rejected one is destroyed when this call returns.
    if (_stateMap.count(id)) {
        MDebug::LogError(std::string("Already add state :") + StateIDName(id));
        return;
    }
    _stateMap[id] = std::move(state);
}

void BoardFSM::RemoveState(EBDStateID id) {
    auto it = _stateMap.find(id);
    if (it == _stateMap.end()) {
        MDebug::LogError(std::string("State is not exist :") + StateIDName(id));
        return;
    }
    // The current state is dropped without its Exit being called, and the pointer is cleared
    // before the erase so that it does not dangle.
    if (CurState == it->second.get()) {
        CurState = nullptr;
        CurStateID = EBDStateID::None;
    }
    _stateMap.erase(it);
}

BDStateBase* BoardFSM::GetState(EBDStateID id) const {
    auto it = _stateMap.find(id);
    // Throws instead of returning null, so callers use the result unchecked.
    if (it == _stateMap.end()) throw std::invalid_argument(std::string("GetState failed : Do not have the state :") + StateIDName(id));
    return it->second.get();
}

void BoardFSM::Start(EBDStateID beginId) {
    BDStateBase* state = GetState(beginId);
    // Both fields are set before Enter, so a state that performs a transition while entering
    // already finds itself current. A state that was running before is not exited here; Stop does
    // that.
    CurStateID = beginId;
    CurState = state;
    state->Enter();
}

void BoardFSM::PerformTransition(EBDTranslation key) {
    // A transition asked for after Stop is dropped quietly.
    if (!CurState) return;
    const EBDStateID target = CurState->GetOutPutState(key);
    // None means the current state has no transition for this key.
    if (target == EBDStateID::None)
        throw std::invalid_argument(std::string("Cant Perform Transition :") + TranslationName(key) + " Cur State = " + StateIDName(CurStateID));
    // Looked up before anything changes, so a missing state leaves the machine as it was.
    BDStateBase* next = GetState(target);
    BDStateBase* old = CurState;
    // The id changes before Exit while CurState still points to the old state. It serves as a
    // marker: Stop resets it to None, and the check after Exit notices that.
    CurStateID = target;
    old->Exit();
    // The old state's Exit may have stopped the machine (a level that ended); then nothing enters.
    if (CurStateID != target) return;
    CurState = next;
    // Enter may perform the next transition itself, so nothing is done after it that could
    // overwrite the newer state.
    next->Enter();
}

void BoardFSM::Update() {
    if (CurState) CurState->Update();
}

void BoardFSM::Stop() {
    BDStateBase* current = CurState;
    // Cleared before Exit runs, so a Stop or a transition made from within that Exit finds no
    // current state and returns. This also makes a second Stop harmless.
    CurState = nullptr;
    CurStateID = EBDStateID::None;
    if (current) current->Exit();
}

}  // namespace GameLogic
