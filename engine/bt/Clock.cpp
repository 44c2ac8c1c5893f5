/*
 * Runs callbacks on a clock that moves only when Update is called. Each Update adds the time
 * passed, runs the observers in the order they were added, then the timers that are due, earliest
 * first. Observers and timers take ids from one rising counter, which marks off what was added
 * during the update. A callback may add or remove entries, or destroy the clock itself, so entries
 * are looked up again by id and the clock's life is checked after each call.
 */
#include "engine/bt/Clock.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"

namespace engine::bt {

namespace {

// Clears the clock's "updating" mark on every way out of Update, unless a callback destroyed it.
class UpdateScope {
public:
    UpdateScope(bool& updating, LifetimeRef self) : updating_(updating), self_(self) { updating_ = true; }
    ~UpdateScope() {
        if (self_.Alive()) updating_ = false;
    }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    // Refers to a member of the clock, so it must not be touched once the clock is gone.
    bool& updating_;
    LifetimeRef self_;
};

}  // namespace

Clock& Clock::Shared() {
    static Clock shared;
    return shared;
}

// Attaching again moves the clock to the new scene; two live hooks would advance it twice.
void Clock::Attach(Scene& scene) {
    hookLife_.Release();  // drops the hook in whatever scene had it
    scene.AddFrameHook(FramePhase::Update, [this] { Update(Time::DeltaTime()); }, hookLife_.Life());
}

void Clock::Update(double seconds) {
    if (updating_) {
        Log::Error("task clock: Update called from inside its own update, refused");
        return;
    }
    const LifetimeRef self = Life();
    UpdateScope scope(updating_, self);
    // Zero or negative time leaves the clock where it is, but observers and timers already due
    // still run.
    if (seconds > 0.0) elapsed_ += seconds;
    // Entries added by a callback get this id or a higher one and wait for the next Update. A
    // timer of delay 0 that re-adds itself therefore cannot keep this one from ending.
    const Id firstAddedDuringUpdate = nextId_;
    RunObservers(firstAddedDuringUpdate, self);
    if (!self.Alive()) return;
    RunTimers(firstAddedDuringUpdate, self);
}

void Clock::RunObservers(Id firstAddedDuringUpdate, const LifetimeRef& self) {
    // Ids are copied because a callback may erase entries, which would break a walk over the map
    // itself.
    std::vector<Id> ids;
    ids.reserve(observers_.size());
    for (const auto& [id, o] : observers_) ids.push_back(id);
    for (Id id : ids) {
        if (id >= firstAddedDuringUpdate) break;
        auto it = observers_.find(id);
        if (it == observers_.end()) continue;  // removed before its turn
        if (!it->second.owner.Alive()) {
            observers_.erase(it);
            continue;
        }
        // This copy keeps the callable alive while it runs, even if it removes its own entry.
        std::shared_ptr<Action> action = it->second.action;
        (*action)();
        if (!self.Alive()) return;
    }
}

void Clock::RunTimers(Id firstAddedDuringUpdate, const LifetimeRef& self) {
    // The due list is built once, so a repeating timer fires at most once per Update. With delay 1
    // and a jump from 0 to 3.5 it fires now, and its next due times 2 and 3 are served by the
    // following updates.
    std::vector<std::pair<double, Id>> due;
    for (const auto& [id, t] : timers_) {
        if (id >= firstAddedDuringUpdate) break;
        if (t.due <= elapsed_) due.emplace_back(t.due, id);
    }
    // The map walk was in adding order, so a stable sort by due time keeps ties as added.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [when, id] : due) {
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;  // removed before its turn
        Timer& t = it->second;
        if (!t.owner.Alive()) {
            timers_.erase(it);
            continue;
        }
        std::shared_ptr<Action> action = t.action;
        // Settled before the call, so the action sees itself gone (once) or re-armed (repeating).
        if (t.repeat == 0) {
            timers_.erase(it);
        } else {
            // Repeat counts the firings after the first: 2 fires three times, and -1 never counts
            // down.
            if (t.repeat > 0) --t.repeat;
            // Counts from the due time, not from now, so lateness does not add up: a 0.5 s timer
            // that fires at 0.6 is next due at 1.0.
            t.due += t.delay;
        }
        (*action)();
        if (!self.Alive()) return;
    }
}

// An empty action is refused with id 0. A negative delay counts as 0 and any negative repeat as
// endless.
Clock::Id Clock::AddTimer(LifetimeRef owner, double delay, int repeat, Action action) {
    if (!action) return 0;
    const double d = delay > 0.0 ? delay : 0.0;
    const Id id = nextId_++;
    timers_.emplace(id, Timer{owner, elapsed_ + d, d, repeat < 0 ? -1 : repeat,
                              std::make_shared<Action>(std::move(action))});
    return id;
}

// False when the timer is already gone, as a one-time timer is while its own action runs.
bool Clock::RemoveTimer(Id id) { return timers_.erase(id) > 0; }

bool Clock::HasTimer(Id id) const { return timers_.count(id) > 0; }

Clock::Id Clock::AddUpdateObserver(LifetimeRef owner, Action action) {
    if (!action) return 0;
    const Id id = nextId_++;
    observers_.emplace(id, Observer{owner, std::make_shared<Action>(std::move(action))});
    return id;
}

bool Clock::RemoveUpdateObserver(Id id) { return observers_.erase(id) > 0; }

bool Clock::HasUpdateObserver(Id id) const { return observers_.count(id) > 0; }

}  // namespace engine::bt
