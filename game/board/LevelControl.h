#pragma once
// The running level's controller: the board (made once for the run), the level's random
// generator, the layout, the hero and the colours of random goblins. The level machine and the
// level states come with the kinds of controller (LvCtrl_Normal).
#include <cstdint>
#include <memory>
#include <vector>

#include "board/BoardEnums.h"
#include "board/LevelData.h"
#include "framework/helpers/GameRandom.h"

namespace engine {
class GameObject;
}

namespace GameLogic {

class ISourceDrop;
class LevelBoard;
class PlayerUnit;
class StuffingBase;

class LevelControl {
public:
    // Makes the board over the board root object and binds its slots.
    explicit LevelControl(engine::GameObject* boardRoot);
    virtual ~LevelControl();
    LevelControl(const LevelControl&) = delete;
    LevelControl& operator=(const LevelControl&) = delete;

    std::unique_ptr<GameRandom> Random;                 // made at every level start
    std::unique_ptr<GameLogic::LevelBoard> LevelBoard;  // made once with the controller
    std::unique_ptr<::LevelData> LevelData;             // the running level's layout, or none
    PlayerUnit* Player = nullptr;                       // set by the board set-up; owned by the board
    std::unique_ptr<ISourceDrop> SourceDrop;            // the level's material drops, or none
    int RoundNum = 0;
    int SuccessRoundNum = 0;
    std::vector<EUnitColor> AvailableColors;

    // A piece reports its kill (goblins only when the hero killed them). The goal accounting
    // comes with the level's turn flow; here nothing happens.
    virtual void OnEnemyKill(StuffingBase* unit);
};

}  // namespace GameLogic
