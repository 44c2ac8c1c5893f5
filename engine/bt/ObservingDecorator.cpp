/*
 * Brackets the child's run with observing: each way out goes through EndObserving, and Evaluate
 * turns a lost condition into an ordinary Stop.
 */
#include "engine/bt/ObservingDecorator.h"

namespace engine::bt {

void ObservingDecorator::DoStart() {
    if (!observing_) {
        observing_ = true;
        StartObserving();
    }
    if (CurrentState() != State::Active) return;  // stopped while it began observing
    if (!IsConditionMet()) {
        EndObserving();
        Stopped(false);
        return;
    }
    StartDecoratee();
}

void ObservingDecorator::DoStop() {
    if (Decoratee().IsActive()) {
        Decoratee().Stop();  // its report (DoChildStopped) ends observing and this run
    } else {
        EndObserving();
        Stopped(false);
    }
}

void ObservingDecorator::DoChildStopped(Node&, bool success) {
    // Ends observing before the report, since a parent that restarts this node inside Stopped
    // would otherwise have its new observation removed here.
    EndObserving();
    Stopped(success);
}

void ObservingDecorator::DoParentCompositeStopped(Composite& composite) {
    EndObserving();
    Decorator::DoParentCompositeStopped(composite);
}

void ObservingDecorator::Evaluate() {
    if (stopPolicy_ != StopPolicy::Self || CurrentState() != State::Active) return;
    if (!IsConditionMet()) Stop();
}

void ObservingDecorator::EndObserving() {
    if (!observing_) return;
    // Cleared first, so a nested call returns at once and StopObserving runs once per
    // StartObserving.
    observing_ = false;
    StopObserving();
}

}  // namespace engine::bt
