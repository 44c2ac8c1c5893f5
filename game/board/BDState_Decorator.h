#pragma once
// The slot decorations' turn: each decorator of the board in turn, the last registered first;
// DecoratorComplete one frame after the last one finished.
#include "board/BDState_ActorPhase.h"
#include "board/SlotDecorator.h"

namespace GameLogic {

class BDState_Decorator : public BDState_ActorPhase<SlotDecorator> {
public:
    using BDState_ActorPhase::BDState_ActorPhase;
    void Update() override;

protected:
    std::vector<SlotDecorator*> Actors() const override;
};

}  // namespace GameLogic
