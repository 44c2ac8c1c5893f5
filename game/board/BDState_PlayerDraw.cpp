/*
 * Nests a second state machine inside one state of the round. The constructor builds the inner
 * states and their transitions once; Enter, Update and Exit then start, drive and stop that
 * machine. Control leaves through the callback given to the drawing state, which stops the inner
 * machine and performs the transition on the outer one.
 */
#include "board/BDState_PlayerDraw.h"

#include "board/BDState_FillBoard.h"
#include "board/LevelControl.h"
#include "board/PState_Draw.h"
#include "board/PState_LuoYangShovel.h"
#include "board/PState_PeachSword.h"
#include "board/PState_PlayerRoundSource.h"
#include "board/PState_TreasuredSword.h"

namespace GameLogic {

BDState_PlayerDraw::BDState_PlayerDraw(LevelControl* lvCont, BoardFSM* fsm) : BDStateBase(lvCont, fsm) {
    using K = EBDTranslation;
    using S = EBDStateID;
    // The callback captures this state, which owns the inner machine and so outlives the drawing
    // state that holds the callback.
    auto draw = std::make_unique<PState_Draw>(lvCont, &_boardFSM, [this] { StartAttack(); });
    draw->AddTransition(K::UsePeachSword, S::PeachSword);
    draw->AddTransition(K::UseTreasuredSword, S::TreasuredSword);
    draw->AddTransition(K::UseLuoYangShovel, S::LuoYangShovel);
    _boardFSM.AddState(S::PlayerDraw, std::move(draw));
    auto fill = std::make_unique<BDState_FillBoard>(lvCont, &_boardFSM);
    fill->AddTransition(K::FillBoardComplete, S::PlayerDraw);
    _boardFSM.AddState(S::FillBoard, std::move(fill));
    auto peach = std::make_unique<PState_PeachSword>(lvCont, &_boardFSM);
    // A finished sword passes through PlayerRoundSource and FillBoard before drawing resumes; a
    // cancelled one goes straight back.
    peach->AddTransition(K::UseEquipmentComplete, S::PlayerRoundSource);
    peach->AddTransition(K::UseEquipmentCancel, S::PlayerDraw);
    _boardFSM.AddState(S::PeachSword, std::move(peach));
    auto sword = std::make_unique<PState_TreasuredSword>(lvCont, &_boardFSM);
    sword->AddTransition(K::UseEquipmentComplete, S::PlayerRoundSource);
    sword->AddTransition(K::UseEquipmentCancel, S::PlayerDraw);
    _boardFSM.AddState(S::TreasuredSword, std::move(sword));
    auto shovel = std::make_unique<PState_LuoYangShovel>(lvCont, &_boardFSM);
    // The shovel returns to drawing either way, with no refill in between.
    shovel->AddTransition(K::UseEquipmentComplete, S::PlayerDraw);
    shovel->AddTransition(K::UseEquipmentCancel, S::PlayerDraw);
    // Taken before the move below; the inner machine owns the state and this pointer just borrows
    // it.
    _shovel = shovel.get();
    _boardFSM.AddState(S::LuoYangShovel, std::move(shovel));
    auto source = std::make_unique<PState_PlayerRoundSource>(lvCont, &_boardFSM);
    source->AddTransition(K::PlayerRoundSourceComplete, S::FillBoard);
    _boardFSM.AddState(S::PlayerRoundSource, std::move(source));
}

void BDState_PlayerDraw::Enter() {
    // Called once per outer entry, so returning from a skill to drawing does not start another
    // round.
    if (_lvCont) _lvCont->OnPlayerRoundStart();
    _boardFSM.Start(EBDStateID::PlayerDraw);
}

void BDState_PlayerDraw::Update() { _boardFSM.Update(); }

void BDState_PlayerDraw::Exit() { _boardFSM.Stop(); }

void BDState_PlayerDraw::StartAttack() {
    // Stopped first, so the drawing state's Exit runs before the round moves on. The Stop in Exit
    // then finds no current state and does nothing.
    _boardFSM.Stop();
    Perform(EBDTranslation::PlayerDrawComplete);
}

void BDState_PlayerDraw::DisarmSkills() {
    if (_shovel) _shovel->Disarm();
}

}  // namespace GameLogic
