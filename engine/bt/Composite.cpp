/*
 * Takes ownership of the children, links each one to this parent, and hands the root pointer and
 * the composite's end down to them in list order.
 */
#include "engine/bt/Composite.h"

namespace engine::bt {

Composite::Composite(std::string name, std::vector<std::unique_ptr<Node>> children)
    : Container(std::move(name)), children_(std::move(children)) {
    for (const auto& child : children_) Adopt(child);
}

void Composite::SetRoot(Root* root) {
    Node::SetRoot(root);
    for (const auto& child : children_) child->SetRoot(root);
}

void Composite::TellChildrenParentStopped() {
    for (const auto& child : children_) child->ParentCompositeStopped(*this);
}

}  // namespace engine::bt
