#pragma once
// The wait after a sword's strike, each frame: the goal check (a goal met by the strike opens the
// door at once), then until no drop is in the air, the pick-ups started and their queue empty,
// and no special performance shows; a completed level then ends, else the inner refill and
// drawing again.
#include "board/BDStateBase.h"

namespace GameLogic {

class PState_PlayerRoundSource : public BDStateBase {
public:
    using BDStateBase::BDStateBase;
    void Update() override;
};

}  // namespace GameLogic
