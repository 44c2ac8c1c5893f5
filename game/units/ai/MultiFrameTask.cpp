/*
 * Ties an update observer to the run: it is added at the start and removed before the stop is
 * reported.
 */
#include "units/ai/MultiFrameTask.h"

#include "engine/bt/Node.h"

namespace GameLogic {

void MultiFrameTask::DoStart() {
    CustomTaskBase::DoStart();
    if (engine::bt::Clock* clock = GetClock()) _observer = clock->AddUpdateObserver(RunLife(), [this] { DoExecute(); });
}

void MultiFrameTask::DoStop() {
    // An id of 0 means that no observer is registered, as when the start found no clock.
    if (engine::bt::Clock* clock = GetClock(); clock && _observer != 0) clock->RemoveUpdateObserver(_observer);
    _observer = 0;
    CustomTaskBase::DoStop();
}

void MultiFrameTask::DoExecute() {
    if (_result != Result::PROGRESS) DoStop();
}

}  // namespace GameLogic
