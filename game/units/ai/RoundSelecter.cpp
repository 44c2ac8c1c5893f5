/*
 * Lets the base selector handle its stop first, then ends the turn if the actor can still be
 * found.
 */
#include "units/ai/RoundSelecter.h"

#include "units/ai/StuffKeys.h"

namespace GameLogic {

void RoundSelecter::OnStopped(bool success) {
    engine::bt::Selector::OnStopped(success);
    if (StuffingBase* self = GetStuff<StuffingBase>(GetBlackboard(), StuffKeys::Self)) self->FinishRound();
}

}  // namespace GameLogic
