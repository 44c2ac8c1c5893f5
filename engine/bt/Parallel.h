#pragma once
// Runs all its children at once, each policy ONE or ALL:
// - failure policy ONE: the first child that fails decides: the parallel fails;
// - success policy ONE: the first child that succeeds decides: the parallel succeeds;
// - otherwise it ends when every child has ended, succeeding only under success policy ALL with
//   every child succeeded.
// Children start in list order; once the result is decided no further child starts, the running
// ones are stopped, and their reports do not change the result. The parallel reports once every
// child it started has ended. A stop request from outside decides failure the same way. With no
// children it ends at once: success under ALL, failure under ONE.
#include "engine/bt/Composite.h"

namespace engine::bt {

class Parallel : public Composite {
public:
    enum class Policy { One, All };

    Parallel(std::string name, Policy successPolicy, Policy failurePolicy, std::vector<std::unique_ptr<Node>> children);

    Policy SuccessPolicy() const { return successPolicy_; }
    Policy FailurePolicy() const { return failurePolicy_; }

protected:
    void DoStart() override;
    void DoStop() override;
    void DoChildStopped(Node& child, bool success) override;

private:
    void Decide(bool success);
    // Reports when nothing runs any more and no walk over the children is under way.
    void FinishIfDone();

    Policy successPolicy_;
    Policy failurePolicy_;
    std::size_t running_ = 0;
    std::size_t succeeded_ = 0;
    bool decided_ = false;
    bool result_ = false;
    int walking_ = 0;  // nesting of walks over the children (starting or stopping them)
};

}  // namespace engine::bt
