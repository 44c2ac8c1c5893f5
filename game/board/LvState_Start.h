#pragma once
// The level's Start state: builds the board from the layout, brings the hero in, drops the first
// goblins, lets a door boss make its entrance and shows the level banner. A tap on the banner
// starts the start phase (a machine of its own: the bosses act once, the board refills, goblins
// turn angry), whose end moves the level to Play.
#include <memory>
#include <unordered_map>
#include <vector>

#include "board/BoardFSM.h"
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

    LvState_Start(LevelControl* lvCont, SequenceFSM* fsm);

    void Enter() override;
    // Ticks the start-phase machine (idle until the banner tap starts it).
    void Update() override;
    void Exit() override;
    // The start phase's end: its machine stops and the level moves to Play.
    void StartGame();
    BoardFSM& StartPhaseFSM() { return _boardFSM; }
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
    BoardFSM _boardFSM;
    engine::Lifetime _enterLife;  // the banner listener and the routine of this entry
};

}  // namespace GameLogic
