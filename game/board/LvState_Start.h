#pragma once
// The level's Start state: builds the board from the layout, brings the hero in, drops the first
// goblins, lets a door boss make its entrance and shows the level banner. The start phase that a
// tap on the banner begins comes with the round machine: until then the tap is logged as not in
// this build and the level stays in Start.
#include <memory>
#include <unordered_map>
#include <vector>

#include "board/LevelBoard.h"
#include "board/SequenceFSM.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
}

namespace GameLogic {

class AngerGoblinHandler;
class Boss;

class LvState_Start : public LvStateBase {
public:
    static constexpr float kAfterHeroEntrySeconds = 0.3f;

    LvState_Start(LevelControl* lvCont, SequenceFSM* fsm) : LvStateBase(lvCont, fsm) {}

    void Enter() override;
    void Update() override {}
    void Exit() override;
    void OnPlayerClickLevelName() { _playerClickStart = true; }

    // Decorators, tiles, background and door from the layout (the routine's first step).
    void BuildBoard();
    const LevelBoard::GoblinTiles& GoblinTiles() const { return _goblinTiles; }
    bool IsPlayerClickStart() const { return _playerClickStart; }
    bool IsRoutineRunning() const;
    bool HasAskedForStartPhase() const { return _startPhaseAsked; }

private:
    engine::Routine StartRoutine();
    void EnterHero();
    void StartPhase();

    LevelBoard* _board = nullptr;
    AngerGoblinHandler* _angerGoblinHandler = nullptr;
    bool _playerClickStart = false;
    bool _startPhaseAsked = false;
    engine::Ref<engine::Component> _routineOwner;
    engine::RoutineId _routine = 0;
    LevelBoard::GoblinTiles _goblinTiles;
    engine::Lifetime _enterLife;  // the banner listener and the routine of this entry
};

}  // namespace GameLogic
