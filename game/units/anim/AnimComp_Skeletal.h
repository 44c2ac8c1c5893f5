#pragma once
// The wrapper over a skeletal-clip player (the first on the object or below it): traps, the vine
// elite, the statue boss's hands, and the base of the goblin, boss and hero wrappers. Everything
// plays on track 0. The skeleton's event "attack" is the hit moment: PlayAttack's hit callback is
// called at the first such event and then cleared, so a piece is hit once per attack even when the
// animation carries the event twice.
//
// Without a skeletal player every play is ignored (nothing is called back; the Play and PlayOnce
// forms that return a track entry return nullptr).
#include <string>

#include "engine/anim/SkeletalAnimation.h"
#include "units/anim/AnimComp.h"

namespace GameLogic {

class AnimComp_Skeletal : public AnimComp {
public:
    static constexpr int kTrack = 0;

    explicit AnimComp_Skeletal(engine::GameObject* gameObject);

    // Unsubscribes from the player's events and ends every pending callback.
    void Reset() override;
    void Play(const std::string& name, bool loop) override;
    // Plays once; onComplete at its end (never when something replaces it first).
    void PlayOnce(const std::string& name, AnimCallback onComplete) override;
    // The hit callback waits for the "attack" event; onComplete at the animation's end.
    void PlayAttack(AnimCallback onAttack, AnimCallback onComplete) override;
    // "dead" once; onComplete at its end.
    virtual void PlayDie(AnimCallback onComplete);
    virtual void HandleAnimationStateEvent(engine::TrackEntry& entry, const engine::SkeletalEvent& e);

    // Empties the animation state (nothing completes).
    void ClearAnim();
    // Sets `name` on track 0 and attaches `completion` (may be empty) to the new entry.
    engine::TrackEntry* Play(const std::string& name, bool loop, engine::TrackEntry::CompleteFn completion);
    // Sets `name` once and returns its entry.
    engine::TrackEntry* PlayOnce(const std::string& name);
    // Sets `name` once and holds its first (last) pose: the entry's start and end are pinned.
    void PlayFirstFrame(const std::string& name);
    void PlayLastFrame(const std::string& name);

    engine::SkeletalAnimation* GetSkeletalAnimation() const { return _skeletalAnimation.Get(); }
    // The skeletal player's object (nullptr without one).
    engine::GameObject* SkeletalObject() const;

protected:
    AnimComp_Skeletal(engine::GameObject* gameObject, DeferInit d) : AnimComp(gameObject, d) {}
    void InitAnimationComponent() override;

    // Binds `animation` (may be null): looks up its "attack" event and listens to its events;
    // a listener on a player bound before is removed first.
    void BindSkeletal(engine::SkeletalAnimation* animation);
    void UnbindSkeletal();
    // Called before anything is set on track 0 through this wrapper; the random-idle kinds stop
    // their idle cycler here.
    virtual void BeforePlay(const std::string& /*name*/) {}
    // Queues `name` after what plays on track 0 (delay as AnimationState::AddAnimation).
    engine::TrackEntry* Queue(const std::string& name, bool loop, float delay = 0.0f);
    // A completion that calls `callback`; empty when the callback is.
    static engine::TrackEntry::CompleteFn Then(AnimCallback callback);
    // Calls `callback` at the end of `entry`, under this wrapper's lifetime (nothing when either is empty).
    void OnEnd(engine::TrackEntry* entry, AnimCallback callback);

    engine::Ref<engine::SkeletalAnimation> _skeletalAnimation;
    const engine::SkeletalEventData* _attackEventData = nullptr;
    AnimCallback _onAttack;

private:
    engine::Ref<engine::SkeletalAnimation> listened_;
    int listener_ = 0;
};

}  // namespace GameLogic
