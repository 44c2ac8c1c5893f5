#include "board/LvCtrl_Normal.h"

#include "board/LvState_Start.h"
#include "framework/states/MDebug.h"

namespace GameLogic {

LvCtrl_Normal::LvCtrl_Normal(engine::GameObject* boardRoot) : LevelControl(boardRoot) { InitFSM(); }

void LvCtrl_Normal::InitFSM() {
    _fSMSystem.AddState(ETrans_LvState::Empty, std::make_unique<LvStateBase>(this, &_fSMSystem));
    _fSMSystem.AddState(ETrans_LvState::Start, std::make_unique<LvState_Start>(this, &_fSMSystem));
    // Play, CollectSource, Failed and Success come with the level's turn flow.
}

bool LvCtrl_Normal::InitLevelData() {
    _fSMSystem.PerformTransition(ETrans_LvState::Empty);
    const int id = CurLevelID();
    LevelDataResult read = ::LevelData::Load(id);
    if (!read) {
        MDebug::LogError(read.Error.empty() ? "Level " + std::to_string(id) + ": the layout cannot be read" : read.Error);
        LevelControl::InitLevelData(nullptr);
        return false;
    }
    LevelControl::InitLevelData(std::make_unique<::LevelData>(std::move(*read.Data)));
    return true;
}

void LvCtrl_Normal::LevelStart() {
    LevelControl::LevelStart();
    // The goal id set and the door step come with the goals.
    _fSMSystem.PerformTransition(ETrans_LvState::Start);
}

void LvCtrl_Normal::Clear() {
    LevelData.reset();
    LevelControl::Clear();
}

}  // namespace GameLogic
