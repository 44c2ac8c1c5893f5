/*
 * Finds the skeletal player, listens to its events and turns play requests into entries on one
 * track. The play methods end in the three-argument Play, which lets subclasses act through
 * BeforePlay before the track changes. An attack leaves its hit callback in _onAttack for the
 * event listener, while the end callback travels with the track entry.
 */
#include "units/anim/AnimComp_Skeletal.h"

#include "Config/Const.h"

namespace GameLogic {

AnimComp_Skeletal::AnimComp_Skeletal(engine::GameObject* gameObject) : AnimComp_Skeletal(gameObject, DeferInit{}) {
    // Called from the constructor body, a virtual call reaches this class's version and not a
    // subclass's. Subclasses therefore use the DeferInit constructor and call it themselves, so
    // that binding happens once, with their own override.
    InitAnimationComponent();
}

void AnimComp_Skeletal::InitAnimationComponent() {
    engine::GameObject* obj = _gameObject.Get();
    BindSkeletal(obj ? obj->GetComponentInChildren<engine::SkeletalAnimation>(true) : nullptr);
}

void AnimComp_Skeletal::BindSkeletal(engine::SkeletalAnimation* animation) {
    // The old listener goes first; otherwise binding again would leave two listeners, and one
    // event would be handled twice.
    UnbindSkeletal();
    _skeletalAnimation = animation;
    _attackEventData = animation ? animation->FindEvent(Const::AnimName::Attack) : nullptr;
    if (!animation) return;
    listener_ = animation->State().AddEventListener(
        [this](engine::TrackEntry& entry, const engine::SkeletalEvent& e) { HandleAnimationStateEvent(entry, e); }, Owner());
    listened_ = animation;
}

void AnimComp_Skeletal::UnbindSkeletal() {
    // The listener id belongs to the player that issued it, so it is removed through listened_ and
    // not through _skeletalAnimation, which may already point elsewhere.
    if (engine::SkeletalAnimation* old = listened_.Get(); old && listener_) old->State().RemoveEventListener(listener_);
    listened_.Reset();
    listener_ = 0;
}

void AnimComp_Skeletal::Reset() {
    UnbindSkeletal();
    _onAttack = nullptr;
    AnimComp::Reset();
}

engine::TrackEntry::CompleteFn AnimComp_Skeletal::Then(AnimCallback callback) {
    // An empty callback must give an empty completion: a lambda around it would pass the test in
    // Play and then throw when called.
    if (!callback) return nullptr;
    return [callback = std::move(callback)](engine::TrackEntry&) { callback(); };
}

void AnimComp_Skeletal::OnEnd(engine::TrackEntry* entry, AnimCallback callback) {
    if (entry && callback) entry->AddComplete(Then(std::move(callback)), Owner());
}

engine::TrackEntry* AnimComp_Skeletal::Play(const std::string& name, bool loop, engine::TrackEntry::CompleteFn completion) {
    engine::SkeletalAnimation* anim = _skeletalAnimation.Get();
    if (!anim) return nullptr;
    // Runs while the old entry is still on the track, so an idle cycler can detach from it before
    // it is replaced.
    BeforePlay(name);
    engine::TrackEntry* entry = anim->SetAnimation(kTrack, name, loop);
    if (entry && completion) entry->AddComplete(std::move(completion), Owner());
    return entry;
}

void AnimComp_Skeletal::Play(const std::string& name, bool loop) { Play(name, loop, nullptr); }

void AnimComp_Skeletal::PlayOnce(const std::string& name, AnimCallback onComplete) { Play(name, false, Then(std::move(onComplete))); }

engine::TrackEntry* AnimComp_Skeletal::PlayOnce(const std::string& name) { return Play(name, false, nullptr); }

engine::TrackEntry* AnimComp_Skeletal::Queue(const std::string& name, bool loop, float delay) {
    engine::SkeletalAnimation* anim = _skeletalAnimation.Get();
    // BeforePlay is not called here; the clip that this one follows is expected to have gone
    // through Play.
    return anim ? anim->AddAnimation(kTrack, name, loop, delay) : nullptr;
}

engine::GameObject* AnimComp_Skeletal::SkeletalObject() const {
    engine::SkeletalAnimation* anim = _skeletalAnimation.Get();
    return anim ? anim->GetGameObject() : nullptr;
}

void AnimComp_Skeletal::ClearAnim() {
    if (engine::SkeletalAnimation* anim = _skeletalAnimation.Get()) anim->ClearTracks();
}

void AnimComp_Skeletal::PlayAttack(AnimCallback onAttack, AnimCallback onComplete) {
    _onAttack = std::move(onAttack);
    PlayOnce(Const::AnimName::Attack, std::move(onComplete));
}

void AnimComp_Skeletal::PlayDie(AnimCallback onComplete) { PlayOnce(Const::AnimName::Dead, std::move(onComplete)); }

void AnimComp_Skeletal::HandleAnimationStateEvent(engine::TrackEntry&, const engine::SkeletalEvent& e) {
    if (!_attackEventData || e.data != _attackEventData || !_onAttack) return;
    // Taken out before the call, because the hit may start a new attack; clearing afterwards would
    // drop that attack's callback.
    AnimCallback hit = std::move(_onAttack);  // one hit per attack
    _onAttack = nullptr;
    hit();
}

void AnimComp_Skeletal::PlayFirstFrame(const std::string& name) {
    if (engine::TrackEntry* entry = PlayOnce(name)) {
        // Start and end at the same time leave the entry no range to advance through, and
        // ApplyPose puts the pose on the skeleton at once.
        entry->SetAnimationStart(0.0f);
        entry->SetAnimationEnd(0.0f);
        _skeletalAnimation->ApplyPose();
    }
}

void AnimComp_Skeletal::PlayLastFrame(const std::string& name) {
    if (engine::TrackEntry* entry = PlayOnce(name)) {
        // For a clip of 1.2 seconds both ends become 1.2, which holds the final pose.
        const float end = entry->Animation().duration;
        entry->SetAnimationStart(end);
        entry->SetAnimationEnd(end);
        _skeletalAnimation->ApplyPose();
    }
}

}  // namespace GameLogic
