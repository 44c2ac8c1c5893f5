#pragma once
// One point of the drawn attack path: where its slot sits on the board and the colour under
// which it joined (a piece of colour Last joins under the colour of the point before it).
#include "board/BoardEnums.h"
#include "engine/math/Vector.h"

namespace GameLogic {

struct LinePointInfo {
    engine::Vector3 Position{};  // the slot's position in board space
    EUnitColor UnitColor = EUnitColor::None;
};

}  // namespace GameLogic
