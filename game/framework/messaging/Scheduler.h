#pragma once
// Timers counted in frames or in game seconds, and per-frame updaters.
//
// One tick (Update), in this order:
// 1. the instance's frame counter rises by one;
// 2. frame timers, last added first: each timer that is due fires once, then is re-armed from its
//    previous due frame (repeating) or dropped;
// 3. time timers on game time (engine::Time::GameTime(), seconds, stops at time scale 0), the same
//    way; a repeating timer behind after a stall fires once per tick until it has caught up;
// 4. updaters, first added first, including updaters added during this tick.
// Timers added during a tick wait for a later tick. Each timer present when the tick began fires at
// most once in it, whatever the callbacks add or remove; a removed timer does not fire. A callback
// whose owner is gone is dropped without being called. Callbacks may add, remove and clear timers,
// and may destroy the scheduler itself (the tick then ends at once).
// Not thread-safe: the main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/messaging/Callback.h"

// A frame timer.
struct FrameScheduler {
    uint32_t ID = 0;
    uint32_t Frame = 0;      // interval in ticks
    uint32_t RealFrame = 0;  // tick at which it is next due
    bool IsLoop = false;
    Extend::Event::Callback<> Callback;
};

// A time timer.
struct TimeScheduler {
    uint32_t ID = 0;
    float RealTime = 0.0f;  // game time (seconds) at which it is next due
    float Time = 0.0f;      // interval in seconds
    bool IsLoop = false;
    Extend::Event::Callback<> Callback;
};

class Scheduler {
public:
    using OnScheduler = Extend::Event::Callback<>;

    // The global instance, ticked once per frame by the entry object.
    static Scheduler& Instance();

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One tick; called once per frame by the owner.
    void Update();

    // A frame timer due `frames` ticks from now (0: the next tick). No duplicate test.
    void AddFrame(uint32_t frames, bool loop, OnScheduler callback);
    // Cancels the first frame timer (oldest first) with an equal callback.
    void RemoveFrame(const OnScheduler& callback);

    // A time timer due `seconds` of game time from now, unless an identical one exists.
    void AddTimer(float seconds, bool loop, OnScheduler callback);
    // Whether a time timer with an equal callback, exactly this interval and this loop flag exists.
    bool IsAddTimer(float seconds, bool loop, const OnScheduler& callback);
    // Cancels the first time timer (oldest first) with an equal callback.
    void RemoveTimer(const OnScheduler& callback);

    // Per-frame updaters; no duplicate test; removal takes the first equal one.
    void AddUpdator(OnScheduler callback);
    void RemoveUpdator(const OnScheduler& callback);

    // Drops every timer and updater; the frame counter and the id counter keep their values.
    void Clear();

    // Ticks so far.
    uint32_t CurFrame() const { return curFrame_; }

private:
    template <class R>
    struct Slot {
        R record;
        bool removed = false;
    };
    // Slots are on the heap so a record stays in place while its callback runs; removal during a
    // tick only marks a slot, and the lists are compacted when the outermost tick ends.
    template <class R>
    using List = std::vector<std::unique_ptr<Slot<R>>>;

    template <class R>
    bool IsLive(Slot<R>& slot);
    template <class R>
    void RemoveFirst(List<R>& list, const OnScheduler& callback);
    template <class R>
    void Compact(List<R>& list);
    void CompactAll();

    List<FrameScheduler> frameDelegates_;
    List<TimeScheduler> timeSchedulers_;
    List<OnScheduler> updateScheduler_;
    uint32_t curFrame_ = 0;
    uint32_t curAllotID_ = 0;
    int ticking_ = 0;
    bool dirty_ = false;
    // Set while a tick runs; the destructor raises it so the running tick stops touching *this.
    bool* destroyed_ = nullptr;
};
