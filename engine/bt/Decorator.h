#pragma once
// A container of one child (the decoratee), owned for the decorator's whole life.
// By default a start starts the child, the child's report is the decorator's report, and a stop
// request stops the child (or, when the child is not running, fails at once). A subclass may
// leave the child unstarted in DoStart and start it later with StartDecoratee.
#include <memory>

#include "engine/bt/Container.h"

namespace engine::bt {

class Decorator : public Container {
public:
    // Throws std::invalid_argument when the child is missing.
    Decorator(std::string name, std::unique_ptr<Node> decoratee);

    Node& Decoratee() const { return *decoratee_; }

    void SetRoot(Root* root) override;

protected:
    void DoStart() override { StartDecoratee(); }
    void DoStop() override;
    void DoChildStopped(Node& child, bool success) override;
    void DoParentCompositeStopped(Composite& composite) override;

    // Starts the child unless it is running already or this decorator is not running (or is
    // being stopped).
    void StartDecoratee();
    // Ends the tree below before the decorator's own members go (for a root's destructor).
    void DropDecoratee() { decoratee_.reset(); }

private:
    std::unique_ptr<Node> decoratee_;
};

}  // namespace engine::bt
