/*
 * Links a child back to its container, which is how Node::Stopped finds its listener.
 */
#include "engine/bt/Container.h"

#include <stdexcept>

namespace engine::bt {

void Container::Adopt(const std::unique_ptr<Node>& child) {
    if (!child) throw std::invalid_argument("task tree: " + Name() + " was given a missing child");
    child->parent_ = this;
}

}  // namespace engine::bt
