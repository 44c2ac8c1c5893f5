#include "board/BDState_PlayerDraw.h"

#include "board/BDState_FillBoard.h"
#include "board/LevelControl.h"
#include "board/PState_Draw.h"

namespace GameLogic {

BDState_PlayerDraw::BDState_PlayerDraw(LevelControl* lvCont, BoardFSM* fsm) : BDStateBase(lvCont, fsm) {
    auto draw = std::make_unique<PState_Draw>(lvCont, &_boardFSM, [this] { StartAttack(); });
    draw->AddTransition(EBDTranslation::UsePeachSword, EBDStateID::PeachSword);
    draw->AddTransition(EBDTranslation::UseTreasuredSword, EBDStateID::TreasuredSword);
    draw->AddTransition(EBDTranslation::UseLuoYangShovel, EBDStateID::LuoYangShovel);
    _boardFSM.AddState(EBDStateID::PlayerDraw, std::move(draw));
    auto fill = std::make_unique<BDState_FillBoard>(lvCont, &_boardFSM);
    fill->AddTransition(EBDTranslation::FillBoardComplete, EBDStateID::PlayerDraw);
    _boardFSM.AddState(EBDStateID::FillBoard, std::move(fill));
    // The equipment skills and the after-skill wait join the inner machine with the skills.
}

void BDState_PlayerDraw::Enter() {
    if (_lvCont) _lvCont->OnPlayerRoundStart();
    _boardFSM.Start(EBDStateID::PlayerDraw);
}

void BDState_PlayerDraw::Update() { _boardFSM.Update(); }

void BDState_PlayerDraw::Exit() { _boardFSM.Stop(); }

void BDState_PlayerDraw::StartAttack() {
    _boardFSM.Stop();
    Perform(EBDTranslation::PlayerDrawComplete);
}

}  // namespace GameLogic
