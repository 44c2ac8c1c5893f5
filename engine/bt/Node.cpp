/*
 * Moves a node between its three states and carries its end report up to the parent.
 */
#include "engine/bt/Node.h"

#include "engine/bt/Blackboard.h"
#include "engine/bt/Container.h"
#include "engine/bt/Root.h"
#include "engine/system/Log.h"

namespace engine::bt {

void Node::Start() {
    if (state_ != State::Inactive) {
        Log::Error("task tree: " + ToString() + " started while it is still running; ignored");
        return;
    }
    // Set before DoStart, because a node that reports inside it would otherwise still count as
    // inactive and lose the report.
    state_ = State::Active;
    DoStart();
}

void Node::Stop() {
    if (state_ != State::Active) return;
    state_ = State::StopRequested;
    DoStop();
}

void Node::Stopped(bool success) {
    if (state_ == State::Inactive) return;
    // Cleared before the calls below, so a nested report returns early and the parent may restart
    // this node.
    state_ = State::Inactive;
    TellChildrenParentStopped();
    OnStopped(success);
    if (parent_) parent_->ChildStopped(*this, success);
}

Blackboard* Node::GetBlackboard() const { return root_ ? &root_->GetBlackboard() : nullptr; }

Clock* Node::GetClock() const { return root_ ? root_->GetClock() : nullptr; }

}  // namespace engine::bt
