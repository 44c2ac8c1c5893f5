#include "engine/bt/OrderedComposite.h"

namespace engine::bt {

OrderedComposite::OrderedComposite(std::string name, std::vector<std::unique_ptr<Node>> children, bool moveOnWhen)
    : Composite(std::move(name), std::move(children)), moveOnWhen_(moveOnWhen) {}

void OrderedComposite::DoStart() {
    ++runs_;
    index_ = -1;
    StartNext();
}

void OrderedComposite::DoStop() {
    if (index_ >= 0 && index_ < static_cast<int>(ChildCount()) && Child(index_).IsActive()) {
        Child(index_).Stop();  // its report ends this run
    } else {
        Stopped(false);
    }
}

void OrderedComposite::DoChildStopped(Node&, bool success) {
    if (starting_) {
        childEnded_ = true;
        childSuccess_ = success;
        return;  // the loop in StartNext carries on
    }
    if (MoveOn(success)) StartNext();
}

bool OrderedComposite::MoveOn(bool childSuccess) {
    if (!IsActive()) return false;
    if (IsStopRequested()) {
        Stopped(false);
        return false;
    }
    if (childSuccess != moveOnWhen_) {
        Stopped(childSuccess);
        return false;
    }
    return true;
}

void OrderedComposite::StartNext() {
    const unsigned run = runs_;
    for (;;) {
        if (++index_ >= static_cast<int>(ChildCount())) {
            index_ = static_cast<int>(ChildCount());
            Stopped(moveOnWhen_);
            return;
        }
        DoChildStarting(static_cast<std::size_t>(index_));
        if (run != runs_ || !IsActive()) return;  // the hook ended this run
        childEnded_ = false;
        starting_ = true;
        Child(index_).Start();
        if (run != runs_) return;  // this run ended and a new one began meanwhile
        starting_ = false;
        if (!childEnded_) return;  // the child runs on; its report continues the walk
        if (!MoveOn(childSuccess_)) return;
    }
}

}  // namespace engine::bt
