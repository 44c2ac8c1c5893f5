#pragma once
// The time source of task trees: timers and per-update observers on a time that moves only when
// the clock's owner calls Update(seconds). The game keeps one shared clock ticked every frame with
// game time (Shared(), Attach); a tree that must only advance at certain moments (an elite during
// its own turn) gets a clock of its own and ticks it itself.
//
// One Update(seconds), in this order:
// 1. the elapsed time rises by `seconds` (0 or more; anything else counts as 0);
// 2. the update observers, in the order they were added;
// 3. the timers that are due (due time <= elapsed time), earliest due first, ties in the order
//    they were added. A timer fires at most once per update; a repeating one is then due again
//    `delay` seconds after the due time it just fired for.
// Only what was there when the update began takes part: observers and timers added during an
// update first run in the next one (a zero-delay timer added in update k fires in update k+1, also
// when that update lasts 0 s). What is removed before its turn does not run. An entry whose owner
// is gone is dropped without running. Callbacks may add and remove anything, remove themselves,
// and destroy the clock (the update then ends at once). Update is not re-entrant: a call from
// inside one of its own callbacks is refused with an error.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace engine::bt {

class Clock : public Tracked {
public:
    using Action = std::function<void()>;
    // Names a timer or an observer; 0 is "none". Ids are never reused by one clock.
    using Id = uint64_t;

    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    ~Clock() override = default;

    // The clock shared by the whole game (the tutorial's trees run on it). It moves only once it
    // is attached to a scene (or ticked by hand).
    static Clock& Shared();
    // Ticks this clock once per frame in `scene`'s Update phase with the scaled frame time
    // (Time::DeltaTime(): game time, so it waits while the time scale is 0). Attaching again
    // replaces the earlier hook.
    void Attach(Scene& scene);

    // Moves time on by `seconds` and runs what is due (see the order above).
    void Update(double seconds);

    // A timer that fires `delay` seconds (negative counts as 0) after now under `owner`.
    // `repeat`: 0 fires once; n > 0 fires n more times after the first; -1 (any negative) fires
    // until removed. Returns its id (0 and nothing added when `action` is empty).
    Id AddTimer(LifetimeRef owner, double delay, int repeat, Action action);
    // True when the timer was still there.
    bool RemoveTimer(Id id);
    bool HasTimer(Id id) const;

    // An action run at the start of every update under `owner`, until removed.
    Id AddUpdateObserver(LifetimeRef owner, Action action);
    bool RemoveUpdateObserver(Id id);
    bool HasUpdateObserver(Id id) const;

    // Seconds passed to Update so far.
    double ElapsedTime() const { return elapsed_; }
    std::size_t TimerCount() const { return timers_.size(); }
    std::size_t UpdateObserverCount() const { return observers_.size(); }

private:
    struct Timer {
        LifetimeRef owner;
        double due = 0.0;
        double delay = 0.0;
        int repeat = 0;
        std::shared_ptr<Action> action;  // shared so an action that removes itself stays callable
    };
    struct Observer {
        LifetimeRef owner;
        std::shared_ptr<Action> action;
    };

    void RunObservers(Id firstAddedDuringUpdate, const LifetimeRef& self);
    void RunTimers(Id firstAddedDuringUpdate, const LifetimeRef& self);

    // Keyed by id, so walking a map goes in the order of adding.
    std::map<Id, Timer> timers_;
    std::map<Id, Observer> observers_;
    Id nextId_ = 1;
    double elapsed_ = 0.0;
    bool updating_ = false;
    Lifetime hookLife_;
};

}  // namespace engine::bt
