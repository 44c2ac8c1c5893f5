/*
 * Plays skeletal clips on a fixed set of tracks, each with a current entry and a queue. Update
 * scales the time and sends every track through UpdateTrack, which counts down a start delay,
 * moves the entry on with Advance and hands over to the queued entry when its delay is reached.
 * Advance fires the events and completions passed on the way, and after each dispatch asks
 * IsCurrent whether the entry still plays, since a callback may have replaced it. Replaced entries
 * wait in graveyard_ while a Guard is open, so pointers held further up the call stack stay
 * usable.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/system/Log.h"

namespace engine {

namespace {
// As a lower bound this lets an event exactly at the start fire, which the strict comparison in
// Advance would otherwise drop.
constexpr float kNever = -std::numeric_limits<float>::infinity();
// A huge step over a short looping animation fires at most this many loops; the rest are skipped.
constexpr int kMaxLoopsPerUpdate = 64;
}  // namespace

// With start 1, end 3 and looping, a track time of 5 gives 1 + fmod(5, 2) = 2. An empty or
// reversed range has nothing to wrap and stays at the start, which also keeps fmod from dividing
// by zero.
float TrackEntry::AnimationTime() const {
    const float duration = end_ - start_;
    if (loop_) {
        if (duration <= 0.0f) return start_;
        return start_ + std::fmod(trackTime_, duration);
    }
    return std::min(start_ + trackTime_, end_);
}

// Keeps replaced entries alive until the outermost call into the state returns.
class AnimationState::Guard {
public:
    // Guards nest when a callback calls back into the state; only the outermost one empties the
    // graveyard. Until then a replaced entry keeps its address, so IsCurrent cannot mistake a new
    // entry for it.
    explicit Guard(AnimationState& s) : s_(s) { ++s_.depth_; }
    ~Guard() {
        if (--s_.depth_ == 0) s_.graveyard_.clear();
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    AnimationState& s_;
};

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
AnimationState::~AnimationState() = default;

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    Guard g(*this);
    // Entries point at clips found in the old data, so they leave the tracks before data_ changes.
    for (int i = 0; i < kMaxTracks; ++i) DisposeTrack(i);
    data_ = std::move(data);
}

void AnimationState::Dispose(std::unique_ptr<TrackEntry> e) {
    if (e) graveyard_.push_back(std::move(e));
}

// Callers hold a Guard, whose end destroys what is put aside here.
void AnimationState::DisposeTrack(int track) {
    Track& t = tracks_[track];
    Dispose(std::move(t.current));
    while (!t.queue.empty()) {
        Dispose(std::move(t.queue.front()));
        t.queue.pop_front();
    }
}

const SkeletalClip* AnimationState::Find(int track, std::string_view animation) const {
    const std::string skeleton = data_ ? data_->Name() : std::string("(none)");
    if (track < 0 || track >= kMaxTracks) {
        Log::Error("skeleton '" + skeleton + "': no track " + std::to_string(track));
        return nullptr;
    }
    const SkeletalClip* clip = data_ ? data_->FindAnimation(animation) : nullptr;
    if (!clip) Log::Error("skeleton '" + skeleton + "' has no animation '" + std::string(animation) + "'");
    return clip;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    // Looked up before anything is dropped, so an unknown name leaves the track playing as it was.
    const SkeletalClip* clip = Find(track, animation);
    if (!clip) return nullptr;
    Guard g(*this);
    DisposeTrack(track);
    // TrackEntry's constructor is private to this friend class, which rules out make_unique.
    tracks_[track].current.reset(new TrackEntry(clip, track, loop));
    return tracks_[track].current.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    const SkeletalClip* clip = Find(track, animation);
    if (!clip) return nullptr;
    Track& t = tracks_[track];
    std::unique_ptr<TrackEntry> e(new TrackEntry(clip, track, loop));
    TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    if (!last) {
        e->delay_ = std::max(0.0f, delay);
        t.current = std::move(e);
        return t.current.get();
    }
    // Turns a delay counted back from the end into track time of the entry before. With a duration
    // of 1, a loop at track time 2.3 and delay -0.2 give 3 - 0.2 = 2.8. A non-looping entry
    // already held past its end counts from its present track time, so a delay of 0 starts the new
    // one at the next update.
    if (delay <= 0.0f) {
        const float duration = last->end_ - last->start_;
        if (duration > 0.0f) {
            if (last->loop_) delay += duration * (1.0f + std::floor(last->trackTime_ / duration));
            else delay += std::max(duration, last->trackTime_);
        } else {
            delay += last->trackTime_;
        }
        delay = std::max(0.0f, delay);
    }
    e->delay_ = delay;
    t.queue.push_back(std::move(e));
    return t.queue.back().get();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    return track >= 0 && track < kMaxTracks ? tracks_[track].current.get() : nullptr;
}

void AnimationState::ClearTracks() {
    Guard g(*this);
    for (int i = 0; i < kMaxTracks; ++i) DisposeTrack(i);
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= kMaxTracks) return;
    Guard g(*this);
    DisposeTrack(track);
}

void AnimationState::DispatchEvent(TrackEntry* e, const SkeletalEvent& ev) {
    e->event_.Call(*e, ev);
    events_.Call(*e, ev);
}

void AnimationState::DispatchComplete(TrackEntry* e) {
    e->complete_.Call(*e);
    completes_.Call(*e);
}

bool AnimationState::Advance(int track, TrackEntry* e, float delta) {
    delta = std::max(0.0f, delta);
    const float from = e->trackTime_;
    const float to = from + delta;
    const bool first = !e->applied_;
    e->trackTime_ = to;
    e->applied_ = true;
    const float start = e->start_;
    const float duration = e->end_ - start;
    // Fires the entry's events whose animation time lies in (lo, hi]; false when it stopped being current.
    auto fire = [&](float lo, float hi) {
        for (const auto& [time, data] : e->clip_->events) {
            if (time <= lo || time > hi || time < start || time > e->end_) continue;
            DispatchEvent(e, SkeletalEvent{data, time});
            if (!IsCurrent(track, e)) return false;
        }
        return true;
    };
    auto complete = [&] {
        e->completed_ = true;
        DispatchComplete(e);
        return IsCurrent(track, e);
    };
    // A single pass without wrapping. A looping entry of zero length also comes here: it fires the
    // events at its start and completes on its first update only, instead of looping without end.
    if (!e->loop_ || duration <= 0.0f) {
        const float hi = e->loop_ ? start : std::min(start + to, e->end_);
        const float lo = first ? kNever : (e->loop_ ? start : std::min(start + from, e->end_));
        if (!fire(lo, hi)) return false;
        if (e->loop_ ? first : (!e->completed_ && start + to >= e->end_)) return complete();
        return true;
    }
    // Splits the step into loops. With start 0 and duration 1, going from 0.75 to 2.25 covers
    // (0.75, 1], then a whole loop, then the next up to 0.25, with Complete after the first two.
    // Double keeps the loop numbers exact for longer than float would.
    double loopFrom = first ? 0.0 : std::floor(from / duration);
    const double loopTo = std::floor(to / duration);
    if (loopTo - loopFrom > kMaxLoopsPerUpdate) loopFrom = loopTo - kMaxLoopsPerUpdate;
    for (double k = loopFrom; k <= loopTo; k += 1.0) {
        const float lo = (k == loopFrom && !first) ? start + static_cast<float>(from - k * duration) : kNever;
        const float hi = k == loopTo ? start + static_cast<float>(to - k * duration) : e->end_;
        if (!fire(lo, hi)) return false;
        if (k < loopTo && !complete()) return false;
    }
    return true;
}

void AnimationState::UpdateTrack(int track, float seconds) {
    TrackEntry* e = tracks_[track].current.get();
    if (!e) return;
    float delta = seconds * e->timeScale_;
    if (e->delay_ > 0.0f) {
        // Time beyond the delay is not lost: with 0.1 left and a step of 0.25, the entry plays
        // 0.15 at once.
        e->delay_ -= delta;
        if (e->delay_ > 0.0f) return;
        delta = -e->delay_;
        e->delay_ = 0.0f;
    }
    // Each pass hands over to one queued entry at most, so the walk ends.
    for (size_t guard = tracks_[track].queue.size() + 1; guard > 0; --guard) {
        Track& t = tracks_[track];
        TrackEntry* next = t.queue.empty() ? nullptr : t.queue.front().get();
        if (!next || e->trackTime_ + delta < next->delay_) {
            Advance(track, e, delta);
            return;
        }
        // The entry plays just up to the handover, and the rest goes to the next one. The leftover
        // is divided by the old time scale and later multiplied by the new one: 0.4 left at scale
        // 2 is 0.2 seconds, or 0.1 at scale 0.5. Zero covers an entry that is already past the
        // handover point.
        const float part = std::max(0.0f, next->delay_ - e->trackTime_);
        if (!Advance(track, e, part)) return;
        const float leftover = e->timeScale_ > 0.0f ? (delta - part) / e->timeScale_ : 0.0f;
        Dispose(std::move(t.current));
        t.current = std::move(t.queue.front());
        t.queue.pop_front();
        e = t.current.get();
        // The delay was measured on the entry before and is used up; left in place, it would be
        // counted down again on the next update.
        e->delay_ = 0.0f;
        delta = leftover * e->timeScale_;
    }
}

void AnimationState::Update(float seconds) {
    Guard g(*this);
    const float scaled = std::max(0.0f, seconds) * timeScale_;
    for (int i = 0; i < kMaxTracks; ++i) UpdateTrack(i, scaled);
}

bool AnimationState::FireEvent(int track, std::string_view eventName) {
    TrackEntry* e = GetCurrent(track);
    const SkeletalEventData* data = data_ ? data_->FindEvent(eventName) : nullptr;
    if (!e || !data) return false;
    Guard g(*this);
    DispatchEvent(e, SkeletalEvent{data, e->AnimationTime()});
    return true;
}

bool AnimationState::CompleteCurrent(int track) {
    TrackEntry* e = GetCurrent(track);
    if (!e) return false;
    Guard g(*this);
    e->delay_ = 0.0f;
    // Marks the first update as done, so that events at the start do not fire later for an entry
    // that was jumped ahead.
    e->applied_ = true;
    const float duration = e->end_ - e->start_;
    // With a duration of 1, track time 2.3 jumps to 3, and exactly 3 jumps to 4.
    if (e->loop_ && duration > 0.0f) e->trackTime_ = duration * (std::floor(e->trackTime_ / duration) + 1.0f);
    else e->trackTime_ = std::max(e->trackTime_, duration);
    e->completed_ = true;
    DispatchComplete(e);
    // A step of zero seconds starts the queued entry if its delay has now been reached, unless the
    // callbacks have already put something else on the track.
    if (IsCurrent(track, e)) UpdateTrack(track, 0.0f);
    return true;
}

}  // namespace engine
