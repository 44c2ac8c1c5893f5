#pragma once
// A container of an ordered list of children, owned for the composite's whole life. When it
// reports its end, each child is told (ParentCompositeStopped) before the parent hears of it.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/bt/Container.h"

namespace engine::bt {

class Composite : public Container {
public:
    // Throws std::invalid_argument when a child is missing.
    Composite(std::string name, std::vector<std::unique_ptr<Node>> children);

    std::size_t ChildCount() const { return children_.size(); }
    Node& Child(std::size_t index) const { return *children_.at(index); }

    void SetRoot(Root* root) override;

private:
    void TellChildrenParentStopped() override;

    std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace engine::bt
