#pragma once
// The refill: the path is cleared, goblins fall down their columns and new ones fill the empty
// cells; FillBoardComplete once no goblin is falling.
#include "board/BDStateBase.h"

namespace GameLogic {

class BDState_FillBoard : public BDStateBase {
public:
    using BDStateBase::BDStateBase;
    void Enter() override;
    void Update() override;
};

}  // namespace GameLogic
