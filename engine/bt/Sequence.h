#pragma once
// Runs its children in order until one fails (then fails); succeeds once all have succeeded.
#include "engine/bt/OrderedComposite.h"

namespace engine::bt {

class Sequence : public OrderedComposite {
public:
    Sequence(std::string name, std::vector<std::unique_ptr<Node>> children)
        : OrderedComposite(std::move(name), std::move(children), true) {}
};

}  // namespace engine::bt
