#pragma once
// The top of a task tree: owns the tree, its blackboard and (when it made it) its clock, and runs
// one main node.
//
// Start starts the main node at once: the tree runs synchronously up to the first node that
// waits. Whenever the main node ends without a stop request to the root, the root starts it again
// from a zero-delay timer of its clock, so the next pass begins in the clock's next update (a pass
// that ends at once runs once per update). Stop removes that timer and stops every running node;
// the root reports what its main node reports. Destroying a running root stops it first.
#include <memory>

#include "engine/bt/Blackboard.h"
#include "engine/bt/Clock.h"
#include "engine/bt/Decorator.h"

namespace engine::bt {

class Root final : public Decorator {
public:
    // A tree with a clock and a blackboard of its own (the owner ticks GetClock()).
    explicit Root(std::unique_ptr<Node> mainNode);
    // A tree on `blackboard` and that blackboard's clock (the shared clock, or one its owner keeps).
    Root(std::unique_ptr<Node> mainNode, std::unique_ptr<Blackboard> blackboard);
    ~Root() override;

    Blackboard& GetBlackboard() const { return *blackboard_; }
    // nullptr once the clock is gone (a clock kept by someone else).
    Clock* GetClock() const { return blackboard_->GetClock(); }
    // True while the main node has ended and waits for the clock to start it again.
    bool IsRestartPending() const { return restartTimer_ != 0; }

    // A root's nodes always belong to it, also when the root sits inside another tree.
    void SetRoot(Root*) override {}

protected:
    void DoStart() override;
    void DoStop() override;
    void DoChildStopped(Node& child, bool success) override;

private:
    void CancelRestart();

    std::unique_ptr<Clock> ownClock_;
    std::unique_ptr<Blackboard> blackboard_;
    Clock::Id restartTimer_ = 0;
};

}  // namespace engine::bt
