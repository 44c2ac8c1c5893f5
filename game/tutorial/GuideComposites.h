#pragma once
// The tutorial's composites: its script sequence and its two parallels.
#include <functional>
#include <memory>
#include <vector>

#include "engine/bt/Parallel.h"
#include "engine/bt/Sequence.h"

namespace Guide {

using NodeList = std::vector<std::unique_ptr<engine::bt::Node>>;

// The script's sequence. Started again once it has gone past its first child (the root restarts
// it after it finished), it calls its completion instead of running. Each child's start is told
// to the step observer with the child's number (from 1).
class GuideSequence : public engine::bt::Sequence {
public:
    GuideSequence(NodeList children, std::function<void()> onComplete, std::function<void(int)> onStep = nullptr);

protected:
    void DoStart() override;
    void DoChildStarting(std::size_t index) override;

private:
    std::function<void()> _onComplete;
    std::function<void(int)> _onStep;
};

// All children at once: succeeds when all succeed, fails when one fails.
class GuideParallel : public engine::bt::Parallel {
public:
    explicit GuideParallel(NodeList children);
};

// All children at once with the given policies.
class GuideParallelWithPolicy : public engine::bt::Parallel {
public:
    GuideParallelWithPolicy(Policy successPolicy, Policy failurePolicy, NodeList children);
};

// Children list helper: Nodes(std::make_unique<A>(...), std::make_unique<B>(...)).
template <class... N>
NodeList Nodes(std::unique_ptr<N>... nodes) {
    NodeList list;
    (list.push_back(std::move(nodes)), ...);
    return list;
}

}  // namespace Guide
