#include "tutorial/GuideComposites.h"

namespace Guide {

GuideSequence::GuideSequence(NodeList children, std::function<void()> onComplete, std::function<void(int)> onStep)
    : engine::bt::Sequence("GuideSequence", std::move(children)), _onComplete(std::move(onComplete)), _onStep(std::move(onStep)) {}

void GuideSequence::DoStart() {
    if (CurrentIndex() > 0) {
        // The script has run: this start is the root's restart. The node stays running until the
        // completion (or anyone) stops the tree.
        if (_onComplete) _onComplete();
        return;
    }
    engine::bt::Sequence::DoStart();
}

void GuideSequence::DoChildStarting(std::size_t index) {
    if (_onStep) _onStep(static_cast<int>(index) + 1);
}

GuideParallel::GuideParallel(NodeList children)
    : engine::bt::Parallel("GuideParallel", Policy::All, Policy::One, std::move(children)) {}

GuideParallelWithPolicy::GuideParallelWithPolicy(Policy successPolicy, Policy failurePolicy, NodeList children)
    : engine::bt::Parallel("GuideParallelWithPolicy", successPolicy, failurePolicy, std::move(children)) {}

}  // namespace Guide
