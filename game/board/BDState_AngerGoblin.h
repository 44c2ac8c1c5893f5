#pragma once
// More goblins turn angry: IncAngryGoblin of them unless the layout switches anger off
// (MaxAngryGoblin or IncAngryGoblin 0); AngerGoblinComplete once the anger handler is done.
#include "board/BDStateBase.h"

namespace GameLogic {

class AngerGoblinHandler;

class BDState_AngerGoblin : public BDStateBase {
public:
    using BDStateBase::BDStateBase;
    void Enter() override;
    void Update() override;

private:
    AngerGoblinHandler* _angerGoblinHandler = nullptr;
};

}  // namespace GameLogic
