#pragma once
// A node with children: it hears each child's stop report. A report that reaches a container
// which is no longer active is dropped.
#include <memory>

#include "engine/bt/Node.h"

namespace engine::bt {

class Container : public Node {
public:
    using Node::Node;

protected:
    // A child reported the end of its run.
    virtual void DoChildStopped(Node& child, bool success) = 0;
    // Makes this container the child's parent (it must not have one yet). Throws
    // std::invalid_argument for a missing child.
    void Adopt(const std::unique_ptr<Node>& child);

private:
    friend class Node;
    void ChildStopped(Node& child, bool success) {
        if (IsActive()) DoChildStopped(child, success);
    }
};

}  // namespace engine::bt
