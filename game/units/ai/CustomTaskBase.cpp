/*
 * Keeps the registrations of separate runs apart by releasing the run's lifetime when a run starts
 * and again when it has stopped.
 */
#include "units/ai/CustomTaskBase.h"

namespace GameLogic {

void CustomTaskBase::DoStart() {
    _run.Release();
    _result = Result::PROGRESS;
}

void CustomTaskBase::DoStop() { Stopped(_result == Result::SUCCESS); }

void CustomTaskBase::Finish(Result result) {
    _result = result;
    // The result must already be set here, because DoStop derives success from it.
    if (IsActive()) DoStop();
}

void CustomTaskBase::OnStopped(bool) { _run.Release(); }

}  // namespace GameLogic
