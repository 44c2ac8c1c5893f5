#pragma once
// Runs its children in order until one succeeds (then succeeds); fails once all have failed.
#include "engine/bt/OrderedComposite.h"

namespace engine::bt {

class Selector : public OrderedComposite {
public:
    Selector(std::string name, std::vector<std::unique_ptr<Node>> children)
        : OrderedComposite(std::move(name), std::move(children), false) {}
};

}  // namespace engine::bt
