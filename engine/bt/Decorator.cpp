/*
 * Forwards starts, stops, the root pointer and a composite's end to one child, and turns that
 * child's report into its own.
 */
#include "engine/bt/Decorator.h"

namespace engine::bt {

Decorator::Decorator(std::string name, std::unique_ptr<Node> decoratee)
    : Container(std::move(name)), decoratee_(std::move(decoratee)) {
    Adopt(decoratee_);
}

void Decorator::SetRoot(Root* root) {
    Node::SetRoot(root);
    if (decoratee_) decoratee_->SetRoot(root);
}

void Decorator::DoStop() {
    if (decoratee_ && decoratee_->IsActive()) {
        decoratee_->Stop();  // its report ends this run
    } else {
        Stopped(false);
    }
}

void Decorator::DoChildStopped(Node&, bool success) { Stopped(success); }

void Decorator::DoParentCompositeStopped(Composite& composite) {
    if (decoratee_) decoratee_->ParentCompositeStopped(composite);
}

void Decorator::StartDecoratee() {
    // IsActive() would not do for this decorator, since it also holds during a stop request, when
    // no child may start.
    if (!decoratee_ || decoratee_->IsActive() || CurrentState() != State::Active) return;
    decoratee_->Start();
}

}  // namespace engine::bt
