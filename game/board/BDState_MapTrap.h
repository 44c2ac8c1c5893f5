#pragma once
// The traps' turn: each trap of the board in turn, the last registered first; then
// MapTrapRoundComplete.
#include "board/BDState_ActorPhase.h"
#include "units/StuffingBase.h"

namespace GameLogic {

class BDState_MapTrap : public BDState_ActorPhase<StuffingBase> {
public:
    using BDState_ActorPhase::BDState_ActorPhase;
    void Update() override;

protected:
    std::vector<StuffingBase*> Actors() const override;
};

}  // namespace GameLogic
