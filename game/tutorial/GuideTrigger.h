#pragma once
// A decorator that waits for a game event: started, it listens and leaves its child unstarted;
// the first event starts the child (once per run); when the child ends it stops listening and
// ends with the child's result. Stopped from outside, it stops listening.
#include <memory>

#include "engine/bt/Decorator.h"
#include "engine/core/Ref.h"

namespace engine::bt {
class Blackboard;
}

namespace GameLogic {
class LevelControl;
}

namespace Guide {

class GuideTrigger : public engine::bt::Decorator {
public:
    GuideTrigger(std::string name, std::unique_ptr<engine::bt::Node> child);

protected:
    virtual void AddObserver() = 0;
    virtual void RemoveObserver() = 0;
    // The event came: starts the child unless it was started in this run.
    void OnTrigger();
    // The owner of this run's listener.
    engine::LifetimeRef ObserveLife() const { return _observe.Life(); }

    void DoStart() override;
    void DoStop() override;
    void DoChildStopped(engine::bt::Node& child, bool success) override;

private:
    void StopObserving();

    engine::Lifetime _observe;
    bool _observing = false;
    bool _childStarted = false;
};

// The next player round (the level control's OnNewRound).
class TriggerRoundStart : public GuideTrigger {
public:
    TriggerRoundStart(engine::bt::Blackboard& blackboard, std::unique_ptr<engine::bt::Node> child);

protected:
    void AddObserver() override;
    void RemoveObserver() override;

private:
    GameLogic::LevelControl* _lvCtrl = nullptr;
};

// The door opening (the board's OnDoorOpen).
class TriggerOpenDoor : public GuideTrigger {
public:
    TriggerOpenDoor(engine::bt::Blackboard& blackboard, std::unique_ptr<engine::bt::Node> child);

protected:
    void AddObserver() override;
    void RemoveObserver() override;

private:
    GameLogic::LevelControl* _lvCtrl = nullptr;
};

}  // namespace Guide
