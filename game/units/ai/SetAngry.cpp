/*
 * Looks the actor up by interface rather than by piece class, so a piece without IAngryAttacker
 * fails like a missing one.
 */
#include "units/ai/SetAngry.h"

#include "units/UnitInterfaces.h"
#include "units/ai/StuffKeys.h"

namespace GameLogic {

void SetAngry::DoExecute() {
    IAngryAttacker* self = GetStuff<IAngryAttacker>(GetBlackboard(), StuffKeys::Self);
    if (!self) {
        Finish(Result::FAILED);
        return;
    }
    self->SetAngry(_isAngry);
    Finish(Result::SUCCESS);
}

}  // namespace GameLogic
