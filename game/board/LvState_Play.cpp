/*
 * Builds the round machine of a level and starts, drives and stops it along with the Play state. A
 * full round goes PlayerDraw, PlayerAttack, Decorator, MapTrap, Boss, Goblin, FillBoard,
 * AngerGoblin, DropChest and back to PlayerDraw. The transitions given in the constructor set this
 * order, not the order in which the states are added.
 */
#include "board/LvState_Play.h"

#include "board/BDState_AngerGoblin.h"
#include "board/BDState_Boss.h"
#include "board/BDState_Decorator.h"
#include "board/BDState_DropChest.h"
#include "board/BDState_FillBoard.h"
#include "board/BDState_Goblin.h"
#include "board/BDState_MapTrap.h"
#include "board/BDState_PlayerAttack.h"
#include "board/BDState_PlayerDraw.h"
#include "board/LevelControl.h"

namespace GameLogic {

namespace {
// Creates a state and enters its transitions before the machine takes it over; each pair names the
// signal and the state it leads to.
template <class S>
std::unique_ptr<S> Make(LevelControl* ctrl, BoardFSM* fsm, std::initializer_list<std::pair<EBDTranslation, EBDStateID>> trans) {
    auto state = std::make_unique<S>(ctrl, fsm);
    for (const auto& [key, id] : trans) state->AddTransition(key, id);
    return state;
}
}  // namespace

LvState_Play::LvState_Play(LevelControl* lvCont, SequenceFSM* fsm) : LvStateBase(lvCont, fsm) {
    using K = EBDTranslation;
    using S = EBDStateID;
    // Every state is handed this address, so the machine has to stay where it is as long as they
    // use it.
    BoardFSM* m = &_boardFSM;
    // PlayerRoundComplete straight from drawing skips both the attack and the Decorator step.
    _boardFSM.AddState(S::PlayerDraw, Make<BDState_PlayerDraw>(lvCont, m, {{K::PlayerDrawComplete, S::PlayerAttack}, {K::PlayerRoundComplete, S::MapTrap}}));
    _boardFSM.AddState(S::PlayerAttack, Make<BDState_PlayerAttack>(lvCont, m, {{K::PlayerRoundComplete, S::Decorator}}));
    _boardFSM.AddState(S::MapTrap, Make<BDState_MapTrap>(lvCont, m, {{K::MapTrapRoundComplete, S::Boss}}));
    _boardFSM.AddState(S::Boss, Make<BDState_Boss>(lvCont, m, {{K::BossRoundComplete, S::Goblin}}));
    _boardFSM.AddState(S::Goblin, Make<BDState_Goblin>(lvCont, m, {{K::GoblinRoundComplete, S::FillBoard}}));
    _boardFSM.AddState(S::FillBoard, Make<BDState_FillBoard>(lvCont, m, {{K::FillBoardComplete, S::AngerGoblin}}));
    _boardFSM.AddState(S::AngerGoblin, Make<BDState_AngerGoblin>(lvCont, m, {{K::AngerGoblinComplete, S::DropChest}}));
    _boardFSM.AddState(S::Decorator, Make<BDState_Decorator>(lvCont, m, {{K::DecoratorComplete, S::MapTrap}}));
    _boardFSM.AddState(S::DropChest, Make<BDState_DropChest>(lvCont, m, {{K::DropChestComplete, S::PlayerDraw}}));
}

// After a revive the round resumes at the refill, so the traps, the boss and the goblins do not
// act before the player draws again.
void LvState_Play::Enter() { _boardFSM.Start(_lvCont && _lvCont->IsRevive ? EBDStateID::FillBoard : EBDStateID::PlayerDraw); }

void LvState_Play::Update() { _boardFSM.Update(); }

void LvState_Play::Exit() {
    _boardFSM.Stop();
    // Not at the end of the player's part: the fight tap that ends it reaches an armed shovel after.
    if (_boardFSM.HasState(EBDStateID::PlayerDraw))
        static_cast<BDState_PlayerDraw*>(_boardFSM.GetState(EBDStateID::PlayerDraw))->DisarmSkills();
}

}  // namespace GameLogic
