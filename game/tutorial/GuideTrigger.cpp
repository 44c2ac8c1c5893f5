/*
 * Holds a behaviour-tree branch back until a game event arrives. DoStart() has the subclass
 * register a listener, the listener calls OnTrigger(), and that starts the child. The child's end
 * and an outside stop both go through StopObserving(). The two subclasses differ in the event list
 * they join and in how they find their own entry again to remove it.
 */
#include "tutorial/GuideTrigger.h"

#include <algorithm>

#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "tutorial/GuideBlackboard.h"

namespace Guide {

GuideTrigger::GuideTrigger(std::string name, std::unique_ptr<engine::bt::Node> child) : engine::bt::Decorator(std::move(name), std::move(child)) {}

void GuideTrigger::DoStart() {
    _childStarted = false;
    _observe.Release();
    _observing = true;
    AddObserver();
}

void GuideTrigger::OnTrigger() {
    // The listener stays registered while the child runs, so a second event in the same run does
    // reach this point and is dropped here.
    if (!IsActive() || IsStopRequested() || _childStarted) return;
    _childStarted = true;
    StartDecoratee();
}

void GuideTrigger::StopObserving() {
    // Makes repeated calls harmless: an outside stop comes in through DoStop(), and the child
    // ending because of it can come in again through DoChildStopped().
    if (!_observing) return;
    _observing = false;
    RemoveObserver();
    _observe.Release();
}

void GuideTrigger::DoStop() {
    StopObserving();
    engine::bt::Decorator::DoStop();
}

void GuideTrigger::DoChildStopped(engine::bt::Node& child, bool success) {
    StopObserving();
    engine::bt::Decorator::DoChildStopped(child, success);
}

TriggerRoundStart::TriggerRoundStart(engine::bt::Blackboard& blackboard, std::unique_ptr<engine::bt::Node> child)
    : GuideTrigger("TriggerRoundStart", std::move(child)), _lvCtrl(LvCtrlOf(blackboard)) {}

void TriggerRoundStart::AddObserver() {
    if (_lvCtrl)
        _lvCtrl->OnNewRound.push_back(Extend::Event::Callback<>(this, "OnNewRound", [this] { OnTrigger(); }).Under(ObserveLife()));
}

void TriggerRoundStart::RemoveObserver() {
    if (!_lvCtrl) return;
    // Serves only as a search key and is never called. Its owner and name must stay the same as in
    // AddObserver(), or the entry would not be found.
    const Extend::Event::Callback<> mine(this, "OnNewRound", [this] { OnTrigger(); });
    std::erase_if(_lvCtrl->OnNewRound, [&](const Extend::Event::Callback<>& cb) { return cb.SameAs(mine); });
}

namespace {
// The door listener, a type of its own so it can be found again in the board's plain list.
struct DoorOpenHook {
    engine::LifetimeRef owner;
    TriggerOpenDoor* trigger = nullptr;
    std::function<void()> fire;
    void operator()() const {
        if (owner.Alive() && fire) fire();
    }
};
}  // namespace

TriggerOpenDoor::TriggerOpenDoor(engine::bt::Blackboard& blackboard, std::unique_ptr<engine::bt::Node> child)
    : GuideTrigger("TriggerOpenDoor", std::move(child)), _lvCtrl(LvCtrlOf(blackboard)) {}

void TriggerOpenDoor::AddObserver() {
    if (!_lvCtrl || !_lvCtrl->LevelBoard) return;
    _lvCtrl->LevelBoard->OnDoorOpen.push_back(DoorOpenHook{ObserveLife(), this, [this] { OnTrigger(); }});
}

void TriggerOpenDoor::RemoveObserver() {
    if (!_lvCtrl || !_lvCtrl->LevelBoard) return;
    // Ours, and any hook whose trigger is gone.
    std::erase_if(_lvCtrl->LevelBoard->OnDoorOpen, [this](const std::function<void()>& f) {
        // target() gives null for a listener of another type, so door listeners added by other
        // code stay in the list.
        const DoorOpenHook* hook = f.target<DoorOpenHook>();
        return hook && (hook->trigger == this || !hook->owner.Alive());
    });
}

}  // namespace Guide
