#pragma once
// The round machine of the board: round states keyed by EBDStateID, moved by transition keys
// (EBDTranslation) that each state maps to the next state. The same class runs the start phase of
// a level and the player's inner turn. A machine owns its states, made once and reused by every
// level.
//
// Faults in the tables are programming errors: a missing state or an undefined transition throws
// std::invalid_argument; duplicate or missing entries while setting up only log.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace GameLogic {

enum class EBDStateID : int32_t {
    None = 0,
    PlayerDraw = 1,
    PlayerAttack = 2,
    AngerGoblin = 3,
    Boss = 4,
    FillBoard = 5,
    Goblin = 6,
    MapTrap = 7,
    Decorator = 8,
    DropChest = 9,
    PeachSword = 10,
    TreasuredSword = 11,
    LuoYangShovel = 12,
    PlayerRoundSource = 13,
};

enum class EBDTranslation : int32_t {
    None = 0,
    PlayerDrawComplete = 1,
    PlayerRoundComplete = 2,
    MapTrapRoundComplete = 3,
    BossRoundComplete = 4,
    GoblinRoundComplete = 5,
    FillBoardComplete = 6,
    AngerGoblinComplete = 7,
    DecoratorComplete = 8,
    DropChestComplete = 9,
    UseEquipmentComplete = 10,
    UseEquipmentCancel = 11,
    UsePeachSword = 101,
    UseTreasuredSword = 102,
    UseLuoYangShovel = 103,
    PlayerRoundSourceComplete = 104,
};

// Names as the logs and the run report write them ("PlayerDraw", "?" outside the enum).
const char* StateIDName(EBDStateID id);
const char* TranslationName(EBDTranslation key);

class BDStateBase;

class BoardFSM {
public:
    BoardFSM();
    ~BoardFSM();
    BoardFSM(const BoardFSM&) = delete;
    BoardFSM& operator=(const BoardFSM&) = delete;

    EBDStateID CurStateID = EBDStateID::None;
    BDStateBase* CurState = nullptr;

    // An id already present logs "Already add state :<id>" and keeps the first.
    void AddState(EBDStateID id, std::unique_ptr<BDStateBase> state);
    // A missing id logs "State is not exist :<id>".
    void RemoveState(EBDStateID id);
    // Throws std::invalid_argument "GetState failed : Do not have the state :<id>" for a missing id.
    BDStateBase* GetState(EBDStateID id) const;
    bool HasState(EBDStateID id) const { return _stateMap.count(id) != 0; }
    // Makes the state current and enters it; no previous state is left.
    void Start(EBDStateID beginId);
    // Nothing without a current state. An undefined key throws std::invalid_argument
    // "Cant Perform Transition :<key> Cur State = <id>"; otherwise the old state's Exit, then the
    // new state's Enter.
    void PerformTransition(EBDTranslation key);
    void Update();
    // Leaves the current state (its Exit); none is current afterwards.
    void Stop();

private:
    std::map<EBDStateID, std::unique_ptr<BDStateBase>> _stateMap;
};

}  // namespace GameLogic
