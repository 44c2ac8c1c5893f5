/*
 * Runs callbacks from three lists on each Update: timers due by frame count, then timers due by
 * game time, then the updators. Removal only marks a slot; CompactAll erases marked slots once no
 * tick is running, which lets callbacks add, cancel or clear entries while Update walks the lists
 * by index. Slots whose owner is gone are marked the same way when a walk meets them.
 */
#include "framework/messaging/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

Scheduler& Scheduler::Instance() {
    static Scheduler instance;
    return instance;
}

Scheduler::~Scheduler() {
    // The flag lives on the stack of the innermost running Update, which reads it after each
    // callback to learn that its members are gone.
    if (destroyed_) *destroyed_ = true;
}

// A mere check can mark a slot and set dirty_, which is why RemoveFirst compacts even when nothing
// matched.
template <class R>
bool Scheduler::IsLive(Slot<R>& slot) {
    if (slot.removed) return false;
    const OnScheduler* callback;
    if constexpr (std::is_same_v<R, OnScheduler>) {
        callback = &slot.record;
    } else {
        callback = &slot.record.Callback;
    }
    if (!callback->Alive()) {
        slot.removed = true;
        dirty_ = true;
        return false;
    }
    return true;
}

template <class R>
void Scheduler::RemoveFirst(List<R>& list, const OnScheduler& callback) {
    for (auto& slot : list) {
        if (!IsLive(*slot)) continue;
        const OnScheduler* own;
        if constexpr (std::is_same_v<R, OnScheduler>) {
            own = &slot->record;
        } else {
            own = &slot->record.Callback;
        }
        if (*own == callback) {
            slot->removed = true;
            dirty_ = true;
            break;
        }
    }
    CompactAll();
}

template <class R>
void Scheduler::Compact(List<R>& list) {
    std::erase_if(list, [](const std::unique_ptr<Slot<R>>& s) { return s->removed; });
}

void Scheduler::CompactAll() {
    if (ticking_ > 0 || !dirty_) return;
    Compact(frameDelegates_);
    Compact(timeSchedulers_);
    Compact(updateScheduler_);
    dirty_ = false;
}

void Scheduler::Update() {
    bool destroyed = false;
    bool* outer = destroyed_;
    destroyed_ = &destroyed;
    ++ticking_;
    // Leaves the tick state as it was, also when a callback throws; does nothing to a destroyed
    // scheduler except tell an enclosing tick.
    struct TickGuard {
        Scheduler* self;
        bool* destroyed;
        bool* outer;
        ~TickGuard() {
            if (*destroyed) {
                // With nested ticks, each level passes the news outward, so every enclosing Update
                // also stops.
                if (outer) *outer = true;
                return;
            }
            self->destroyed_ = outer;
            --self->ticking_;
            self->CompactAll();
        }
    } guard{this, &destroyed, outer};

    ++curFrame_;
    // Timers added during this tick, also by a frame timer to the time timers, wait for a later tick.
    const std::size_t frameCount = frameDelegates_.size();
    const std::size_t timeCount = timeSchedulers_.size();

    // Slots are never erased during a tick, so index i still names the slot it named at the start.
    for (std::size_t i = frameCount; i-- > 0;) {
        // The slot is on the heap, so this reference survives a callback that adds timers and
        // makes the vector reallocate.
        Slot<FrameScheduler>& slot = *frameDelegates_[i];
        // A timer added with 3 frames at curFrame_ 10 gets RealFrame 13 and runs on the third
        // Update after that; a loop then moves to 16.
        if (!IsLive(slot) || slot.record.RealFrame > curFrame_) continue;
        slot.record.Callback();
        // Must come before any use of slot, which was freed along with the scheduler.
        if (destroyed) return;
        if (slot.removed) continue;  // cancelled by its own callback
        if (slot.record.IsLoop) {
            slot.record.RealFrame += slot.record.Frame;
        } else {
            slot.removed = true;
            dirty_ = true;
        }
    }

    const float now = engine::Time::GameTime();
    for (std::size_t i = timeCount; i-- > 0;) {
        Slot<TimeScheduler>& slot = *timeSchedulers_[i];
        if (!IsLive(slot) || slot.record.RealTime > now) continue;
        slot.record.Callback();
        if (destroyed) return;
        if (slot.removed) continue;
        if (slot.record.IsLoop) {
            // Steps from the due time, not from now, so late ticks cause no drift. With Time 1,
            // due at 5 and now 7.5, it runs once and becomes due at 6, then catches up by one call
            // per Update.
            slot.record.RealTime += slot.record.Time;
        } else {
            slot.removed = true;
            dirty_ = true;
        }
    }

    // Runs oldest first and rereads the size, so an updator added during this tick already runs in
    // it.
    for (std::size_t i = 0; i < updateScheduler_.size(); ++i) {
        Slot<OnScheduler>& slot = *updateScheduler_[i];
        if (!IsLive(slot)) continue;
        slot.record();
        if (destroyed) return;
    }
}

void Scheduler::AddFrame(uint32_t frames, bool loop, OnScheduler callback) {
    if (callback.Empty()) return;
    FrameScheduler record;
    record.ID = ++curAllotID_;
    record.Frame = frames;
    record.RealFrame = curFrame_ + frames;
    record.IsLoop = loop;
    record.Callback = std::move(callback);
    frameDelegates_.push_back(std::make_unique<Slot<FrameScheduler>>(Slot<FrameScheduler>{std::move(record)}));
}

void Scheduler::RemoveFrame(const OnScheduler& callback) { RemoveFirst(frameDelegates_, callback); }

void Scheduler::AddTimer(float seconds, bool loop, OnScheduler callback) {
    // An equal callback with the same seconds and loop flag is ignored, but different seconds make
    // a second timer. RemoveTimer then cancels only the one added first.
    if (callback.Empty() || IsAddTimer(seconds, loop, callback)) return;
    TimeScheduler record;
    record.ID = ++curAllotID_;
    record.Time = seconds;
    record.RealTime = engine::Time::GameTime() + seconds;
    record.IsLoop = loop;
    record.Callback = std::move(callback);
    timeSchedulers_.push_back(std::make_unique<Slot<TimeScheduler>>(Slot<TimeScheduler>{std::move(record)}));
}

bool Scheduler::IsAddTimer(float seconds, bool loop, const OnScheduler& callback) {
    for (auto& slot : timeSchedulers_) {
        if (!IsLive(*slot)) continue;
        const TimeScheduler& r = slot->record;
        if (r.Callback == callback && r.Time == seconds && r.IsLoop == loop) return true;
    }
    return false;
}

void Scheduler::RemoveTimer(const OnScheduler& callback) {
    if (callback.Empty()) return;
    RemoveFirst(timeSchedulers_, callback);
}

void Scheduler::AddUpdator(OnScheduler callback) {
    if (callback.Empty()) return;
    updateScheduler_.push_back(std::make_unique<Slot<OnScheduler>>(Slot<OnScheduler>{std::move(callback)}));
}

void Scheduler::RemoveUpdator(const OnScheduler& callback) { RemoveFirst(updateScheduler_, callback); }

// During a tick the slots stay in place, marked, until the outermost Update ends. Entries added
// after this call are unmarked and survive.
void Scheduler::Clear() {
    for (auto& s : frameDelegates_) s->removed = true;
    for (auto& s : timeSchedulers_) s->removed = true;
    for (auto& s : updateScheduler_) s->removed = true;
    dirty_ = true;
    CompactAll();
}
