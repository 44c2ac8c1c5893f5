#pragma once
// A decorator that runs its child only while a condition it observes holds.
//
// Start: start observing, then test the condition; when it does not hold, stop observing and fail
// without starting the child; otherwise start the child. While the decorator runs it observes;
// it stops observing before it reports (the child ended, or a stop request ended it) and when a
// composite above it ends. A subclass calls Evaluate when what it observes may have changed:
// under the stop policy Self a running decorator whose condition no longer holds stops itself
// (its child is stopped and the child's report is the decorator's); under None nothing happens.
#include "engine/bt/Decorator.h"

namespace engine::bt {

class ObservingDecorator : public Decorator {
public:
    enum class StopPolicy { None, Self };

    ObservingDecorator(std::string name, StopPolicy stopPolicy, std::unique_ptr<Node> decoratee)
        : Decorator(std::move(name), std::move(decoratee)), stopPolicy_(stopPolicy) {}

    StopPolicy Stops() const { return stopPolicy_; }
    bool IsObserving() const { return observing_; }

protected:
    virtual void StartObserving() = 0;
    virtual void StopObserving() = 0;
    virtual bool IsConditionMet() = 0;

    void Evaluate();

    void DoStart() override;
    void DoStop() override;
    void DoChildStopped(Node& child, bool success) override;
    void DoParentCompositeStopped(Composite& composite) override;

private:
    void EndObserving();

    StopPolicy stopPolicy_;
    bool observing_ = false;
};

}  // namespace engine::bt
