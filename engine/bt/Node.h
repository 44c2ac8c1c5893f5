#pragma once
// The base of every task-tree node.
//
// A node is started by its parent (or, for the main node, by the root) and reports back exactly
// once per start that it stopped, with success or failure. Contract:
// - Start on an inactive node makes it active and runs DoStart; starting a node that is still
//   active is refused with an error.
// - Stop on an active node marks the stop request and runs DoStop; the node then reports when it
//   has stopped (at once or later). Stop on an inactive node, or a second Stop, does nothing.
// - Stopped(success) is the report: the node becomes inactive, OnStopped runs, then the parent
//   hears of it. A report from an inactive node does nothing, so a late callback cannot end a run
//   twice. A node may report inside its own DoStart.
// - A node reaches its root's blackboard and clock (nullptr while it is not in a tree).
// A tree may be stopped from inside one of its own nodes' calls; it must not be destroyed inside
// them (drop it once the call has returned).
#include <string>
#include <utility>

#include "engine/core/Ref.h"

namespace engine::bt {

class Blackboard;
class Clock;
class Composite;
class Container;
class Root;

class Node : public Tracked {
public:
    enum class State { Inactive, Active, StopRequested };

    explicit Node(std::string name) : name_(std::move(name)) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override = default;

    const std::string& Name() const { return name_; }
    // The node as text in logs (its name unless a subclass says more).
    virtual std::string ToString() const { return name_; }

    State CurrentState() const { return state_; }
    // True from Start until the node's stop report (also while a stop request is under way).
    bool IsActive() const { return state_ != State::Inactive; }
    bool IsStopRequested() const { return state_ == State::StopRequested; }

    void Start();
    void Stop();

    Root* GetRoot() const { return root_; }
    Container* Parent() const { return parent_; }
    Blackboard* GetBlackboard() const;
    Clock* GetClock() const;

    // Sets the root of this node (containers pass it on to their children).
    virtual void SetRoot(Root* root) { root_ = root; }

    // Told by the composite above this node when that composite has reported its end.
    void ParentCompositeStopped(Composite& composite) { DoParentCompositeStopped(composite); }

protected:
    // The work of a start. The base does nothing (the node stays active).
    virtual void DoStart() {}
    // The work of a stop request; the node must report (Stopped) now or later. The base reports
    // failure at once.
    virtual void DoStop() { Stopped(false); }
    // Reports the end of this run (see the contract above).
    void Stopped(bool success);
    // Runs inside the report, after the node became inactive and before its parent hears of it.
    virtual void OnStopped(bool success) { (void)success; }
    virtual void DoParentCompositeStopped(Composite& composite) { (void)composite; }

private:
    friend class Container;
    // Composites tell their children that they have stopped (before their parent hears of it).
    virtual void TellChildrenParentStopped() {}

    std::string name_;
    State state_ = State::Inactive;
    Root* root_ = nullptr;
    Container* parent_ = nullptr;
};

}  // namespace engine::bt
