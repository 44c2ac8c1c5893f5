/*
 * Keeps the main node running pass after pass: its report sets a zero-delay timer, and the timer's
 * callback starts it again. A stop request breaks that cycle, so restartTimer_ is nonzero only
 * between two passes.
 */
#include "engine/bt/Root.h"

#include <stdexcept>

#include "engine/system/Log.h"

namespace engine::bt {

Root::Root(std::unique_ptr<Node> mainNode)
    : Decorator("Root", std::move(mainNode)), ownClock_(std::make_unique<Clock>()),
      blackboard_(std::make_unique<Blackboard>(*ownClock_)) {
    // Root::SetRoot is empty, so the base version is named to give this node its own root.
    Node::SetRoot(this);
    Decoratee().SetRoot(this);
}

Root::Root(std::unique_ptr<Node> mainNode, std::unique_ptr<Blackboard> blackboard)
    : Decorator("Root", std::move(mainNode)), blackboard_(std::move(blackboard)) {
    if (!blackboard_) throw std::invalid_argument("task tree: a root was given a missing blackboard");
    Node::SetRoot(this);
    Decoratee().SetRoot(this);
}

Root::~Root() {
    if (CurrentState() == State::Active) Stop();
    CancelRestart();
    DropDecoratee();  // the nodes go while the blackboard and the clock are still there
}

void Root::DoStart() {
    CancelRestart();
    StartDecoratee();
}

void Root::DoStop() {
    // While a restart is pending the main node is inactive, so Decorator::DoStop then reports
    // failure at once.
    CancelRestart();
    Decorator::DoStop();
}

void Root::DoChildStopped(Node&, bool success) {
    if (IsStopRequested()) {
        Stopped(success);
        return;
    }
    Clock* clock = GetClock();
    if (!clock) {
        Log::Error("task tree: " + Decoratee().ToString() + " ended, but its clock is gone; the tree stops");
        Stopped(false);
        return;
    }
    CancelRestart();
    restartTimer_ = clock->AddTimer(Life(), 0.0, 0, [this] {
        // Cleared before the start, because a main node that ends inside it stores the next
        // timer's id here.
        restartTimer_ = 0;
        StartDecoratee();
    });
}

void Root::CancelRestart() {
    if (restartTimer_ == 0) return;
    if (Clock* clock = GetClock()) clock->RemoveTimer(restartTimer_);
    restartTimer_ = 0;
}

}  // namespace engine::bt
