#include "board/LevelControl.h"

#include "board/ISourceDrop.h"
#include "board/LevelBoard.h"
#include "units/PlayerUnit.h"

namespace GameLogic {

LevelControl::LevelControl(engine::GameObject* boardRoot) : LevelBoard(std::make_unique<GameLogic::LevelBoard>()) {
    LevelBoard->Init(this, boardRoot);
}

LevelControl::~LevelControl() = default;

void LevelControl::OnEnemyKill(StuffingBase*) {}

}  // namespace GameLogic
