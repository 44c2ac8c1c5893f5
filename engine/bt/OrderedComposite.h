#pragma once
// The common run of a selector and a sequence: children one after another, in list order.
// A child that ends with the result that moves on (a sequence: success; a selector: failure) leads
// to the next; a child that ends otherwise ends the composite with that result; after the last
// child the composite ends with the result that moves on. With no children it ends at once the
// same way. A stop request stops the running child and the composite then fails.
//
// Children that report inside their own start are walked in a loop, not by nesting calls, so a
// long row of instant children costs no stack.
#include "engine/bt/Composite.h"

namespace engine::bt {

class OrderedComposite : public Composite {
public:
    // The position of the run: -1 before the first child starts, then the index of the running
    // (or last ended) child; ChildCount() once every child moved on. Kept after the run ends, until
    // the next start.
    int CurrentIndex() const { return index_; }

protected:
    OrderedComposite(std::string name, std::vector<std::unique_ptr<Node>> children, bool moveOnWhen);

    void DoStart() override;
    void DoStop() override;
    void DoChildStopped(Node& child, bool success) override;
    // Told just before the child at `index` starts (a script's sequence reports its steps here).
    virtual void DoChildStarting(std::size_t index) { (void)index; }

private:
    // Starts children from the one after the current, as long as they end inside their start.
    void StartNext();
    // After the current child ended: true when the next child should start (else the composite
    // has reported, or was already inactive).
    bool MoveOn(bool childSuccess);

    bool moveOnWhen_;
    int index_ = -1;
    unsigned runs_ = 0;         // counts starts, so a loop can tell that its run is over
    bool starting_ = false;     // a child's Start is under way
    bool childEnded_ = false;   // that child reported inside its Start
    bool childSuccess_ = false;
};

}  // namespace engine::bt
