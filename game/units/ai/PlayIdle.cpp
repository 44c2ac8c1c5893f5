/*
 * Starts the actor's idle and finishes within the same call; an actor without an animation wrapper
 * still counts as a success.
 */
#include "units/ai/PlayIdle.h"

#include "units/anim/AnimComp.h"
#include "units/ai/StuffKeys.h"

namespace GameLogic {

void PlayIdle::DoExecute() {
    StuffingBase* self = GetStuff<StuffingBase>(GetBlackboard(), StuffKeys::Self);
    if (!self) {
        Finish(Result::FAILED);
        return;
    }
    if (self->Anim) self->Anim->PlayIdle();
    Finish(Result::SUCCESS);
}

}  // namespace GameLogic
