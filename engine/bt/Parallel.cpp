/*
 * Counts running children and successes until a policy or a stop request fixes the result, then
 * reports from FinishIfDone. Children may report inside their own Start or Stop, so walking_ holds
 * that report back until the loop over them is over.
 */
#include "engine/bt/Parallel.h"

namespace engine::bt {

namespace {
// Holds a walk count up for the length of a scope, on every way out.
class WalkScope {
public:
    explicit WalkScope(int& walking) : walking_(walking) { ++walking_; }
    ~WalkScope() { --walking_; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    int& walking_;
};
}  // namespace

Parallel::Parallel(std::string name, Policy successPolicy, Policy failurePolicy,
                   std::vector<std::unique_ptr<Node>> children)
    : Composite(std::move(name), std::move(children)), successPolicy_(successPolicy), failurePolicy_(failurePolicy) {}

void Parallel::DoStart() {
    running_ = 0;
    succeeded_ = 0;
    decided_ = false;
    result_ = false;
    {
        WalkScope walk(walking_);
        for (std::size_t i = 0; i < ChildCount() && !decided_; ++i) {
            // Counted before Start: a child that ends inside it lowers the count in
            // DoChildStopped, and counting afterwards would leave a 1 that never goes away.
            ++running_;
            Child(i).Start();
        }
    }
    FinishIfDone();
}

void Parallel::DoStop() {
    if (!decided_) Decide(false);
    FinishIfDone();
}

void Parallel::DoChildStopped(Node&, bool success) {
    if (running_ > 0) --running_;
    if (!decided_) {
        if (success) ++succeeded_;
        if (!success && failurePolicy_ == Policy::One) {
            Decide(false);
        } else if (success && successPolicy_ == Policy::One) {
            Decide(true);
        }
    }
    FinishIfDone();
}

void Parallel::Decide(bool success) {
    // Set before the children are stopped, so their reports only lower running_.
    decided_ = true;
    result_ = success;
    WalkScope walk(walking_);
    for (std::size_t i = 0; i < ChildCount(); ++i)
        if (Child(i).IsActive()) Child(i).Stop();
}

void Parallel::FinishIfDone() {
    if (walking_ > 0 || running_ > 0 || !IsActive()) return;
    // With three children under All, three successes give true and two give false; under One an
    // undecided run had no success.
    if (!decided_) result_ = successPolicy_ == Policy::All && succeeded_ == ChildCount();
    Stopped(result_);
}

}  // namespace engine::bt
