#pragma once
// A leaf of the tree: the game's actions derive from it. A task does its work from DoStart (at
// once or through callbacks under its own lifetime) and ends with Stopped(success); a stop request
// makes it fail unless its DoStop says otherwise.
#include "engine/bt/Node.h"

namespace engine::bt {

class Task : public Node {
public:
    using Node::Node;
};

}  // namespace engine::bt
