#pragma once
// The playing side of a skeletal-clip player: tracks of entries, each entry one animation of the
// skeleton with its loop flag, delay, time scale, start and end (pins) and its own Complete and
// Event callbacks. Setting an animation on a track replaces what plays there (the replaced entry
// never completes) and drops what was queued; adding one queues it after the last entry.
//
// Time: Update(seconds) moves every track on by seconds * TimeScale() * the entry's time scale.
// An entry's events fire when its animation time passes their time (an event at the start fires
// on the entry's first update); Complete fires when a non-looping entry reaches its end (once;
// it then holds its last pose until something replaces it) and at the end of every loop of a
// looping one. A queued entry starts when the entry before it has played `delay` seconds of its
// own track time (see AddAnimation).
//
// Entries are owned by the state. One that is replaced or cleared is destroyed after the
// callbacks under way have returned; hold entries across frames with Ref<TrackEntry>.
// Callbacks may set, add and clear animations, and add or remove callbacks, while they run.
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/CallbackList.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Ref.h"

namespace engine {

struct SkeletalEvent {
    const SkeletalEventData* data = nullptr;  // compare with SkeletonData::FindEvent
    float time = 0.0f;                        // animation time of the event, seconds
    const std::string& Name() const { return data->name; }
};

class TrackEntry final : public Tracked {
public:
    using CompleteFn = std::function<void(TrackEntry&)>;
    using EventFn = std::function<void(TrackEntry&, const SkeletalEvent&)>;

    const SkeletalClip& Animation() const { return *clip_; }
    const std::string& AnimationName() const { return clip_->name; }
    int TrackIndex() const { return track_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Seconds left before a queued entry starts after the one before it; see AddAnimation.
    float Delay() const { return delay_; }
    // Seconds this entry has played (its time scale applied).
    float TrackTime() const { return trackTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // The part of the animation that plays, in seconds of animation time: [start, end]. Setting
    // both to 0 pins the first pose; both to the animation's duration pins the last.
    float AnimationStart() const { return start_; }
    void SetAnimationStart(float t) { start_ = t; }
    float AnimationEnd() const { return end_; }
    void SetAnimationEnd(float t) { end_ = t; }
    // Current animation time: start + track time, wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    // A non-looping entry reached its end, or a looping one finished a loop.
    bool IsComplete() const { return completed_; }

    int AddComplete(CompleteFn fn, LifetimeRef owner = {}) { return complete_.Add(std::move(fn), owner); }
    void RemoveComplete(int id) { complete_.Remove(id); }
    int AddEvent(EventFn fn, LifetimeRef owner = {}) { return event_.Add(std::move(fn), owner); }
    void RemoveEvent(int id) { event_.Remove(id); }

private:
    friend class AnimationState;
    TrackEntry(const SkeletalClip* clip, int track, bool loop)
        : clip_(clip), track_(track), loop_(loop), end_(clip->duration) {}

    const SkeletalClip* clip_;
    int track_;
    bool loop_;
    float delay_ = 0.0f;
    float trackTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float start_ = 0.0f;
    float end_;
    bool applied_ = false;  // has had its first update
    bool completed_ = false;
    CallbackList<TrackEntry&> complete_;
    CallbackList<TrackEntry&, const SkeletalEvent&> event_;
};

class AnimationState {
public:
    static constexpr int kMaxTracks = 8;
    using CompleteFn = TrackEntry::CompleteFn;
    using EventFn = TrackEntry::EventFn;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Clears every track.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return data_.get(); }

    // nullptr, with an error naming the skeleton, when the animation or the track does not exist.
    TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
    // Queues after the last entry of the track (at once, after `delay`, on an empty track).
    // delay > 0: the new entry starts when the entry before it has played `delay` seconds.
    // delay <= 0: it starts `-delay` seconds before the end of the entry before it (a looping one:
    // before the end of its loop under way when this is called).
    TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, float delay);
    TrackEntry* GetCurrent(int track) const;
    // Nothing completes; the pose stays as it was.
    void ClearTracks();
    void ClearTrack(int track);

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // Listeners for every entry (called after the entry's own).
    int AddEventListener(EventFn fn, LifetimeRef owner = {}) { return events_.Add(std::move(fn), owner); }
    void RemoveEventListener(int id) { events_.Remove(id); }
    int AddCompleteListener(CompleteFn fn, LifetimeRef owner = {}) { return completes_.Add(std::move(fn), owner); }
    void RemoveCompleteListener(int id) { completes_.Remove(id); }

    void Update(float seconds);

    // Driving by hand (tests, tools). FireEvent dispatches the named event of the skeleton on the
    // current entry of the track as if its time had come; false when there is no entry or no such
    // event. CompleteCurrent jumps the current entry to its end (a looping one: to the end of its
    // loop under way) without firing the events it skips; Complete fires and what was queued to
    // follow starts. False when the track is empty.
    bool FireEvent(int track, std::string_view eventName);
    bool CompleteCurrent(int track);

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };
    class Guard;

    const SkeletalClip* Find(int track, std::string_view animation) const;
    void UpdateTrack(int track, float seconds);
    // Moves the entry on; false when it stopped being current during a callback.
    bool Advance(int track, TrackEntry* e, float delta);
    void DispatchEvent(TrackEntry* e, const SkeletalEvent& ev);
    void DispatchComplete(TrackEntry* e);
    bool IsCurrent(int track, const TrackEntry* e) const { return tracks_[track].current.get() == e; }
    void Dispose(std::unique_ptr<TrackEntry> e);
    void DisposeTrack(int track);

    std::shared_ptr<const SkeletonData> data_;
    std::array<Track, kMaxTracks> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> graveyard_;
    int depth_ = 0;
    float timeScale_ = 1.0f;
    CallbackList<TrackEntry&, const SkeletalEvent&> events_;
    CallbackList<TrackEntry&> completes_;
};

}  // namespace engine
