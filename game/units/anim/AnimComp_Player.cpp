/*
 * Plays the hero's clips with their sounds and reports attack lengths to the caller. An attack
 * stores its hit callback in _onAttack, sets its clip and hangs EndAttack on the entry; skeleton
 * events call the stored callback until that completion clears it. The playback speed belongs to
 * the whole player rather than to one entry, so attacks set it before they start their clip and
 * the normal attack has to put it back.
 */
#include "units/anim/AnimComp_Player.h"

#include "Config/Const.h"
#include "engine/core/Random.h"
#include "framework/sound/SoundManager.h"

namespace GameLogic {

namespace {
constexpr float kKickChance = 0.1f;  // share of normal attacks that are the kick

void PlaySound(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(name);
}
}  // namespace

AnimComp_Player::AnimComp_Player(engine::GameObject* gameObject, PlayerUnit* player, HpFn heroHp)
    : AnimComp_Skeletal(gameObject, DeferInit{}), _player(player), heroHp_(std::move(heroHp)) {
    InitAnimationComponent();
}

void AnimComp_Player::Reset() {
    _trackEntry.Reset();
    AnimComp_Skeletal::Reset();
}

// The last name in the table is the kick and stays out of the cycle. With three names, a draw
// under 0.1 gives 2; otherwise the index runs 0, 1, 0, 1 from its reset value of -1. A kick leaves
// _attackNameIndex alone, so the cycle resumes where it was.
int AnimComp_Player::GetNorAttackIndex() {
    constexpr int count = static_cast<int>(Const::AnimName::PlayerNorAttackAnimName.size());
    if (engine::Random::Value() < kKickChance) return count - 1;
    _attackNameIndex = (_attackNameIndex + 1) % (count - 1);
    return _attackNameIndex;
}

void AnimComp_Player::SetTimeScale(float scale) {
    if (engine::SkeletalAnimation* anim = _skeletalAnimation.Get()) anim->SetTimeScale(scale);
}

engine::TrackEntry::CompleteFn AnimComp_Player::EndAttack(AnimCallback onComplete, bool restoreScale) {
    return [this, onComplete = std::move(onComplete), restoreScale](engine::TrackEntry&) {
        // Cleared before onComplete runs, because onComplete may start the next attack and store a
        // new hit callback that must survive.
        _onAttack = nullptr;
        const engine::Ref<engine::SkeletalAnimation> anim = _skeletalAnimation;  // onComplete may end this wrapper
        Call(onComplete);
        if (restoreScale)
            if (engine::SkeletalAnimation* a = anim.Get()) a->SetTimeScale(1.0f);
    };
}

float AnimComp_Player::PlayAttackNormal(float timeScale, ESlotType, AnimCallback onAttack, AnimCallback onComplete) {
    if (!_skeletalAnimation) return 0.0f;
    const int index = GetNorAttackIndex();
    // The same index picks clip and sound, so both tables must keep the same order and length.
    const std::string sound = Const::Sound::PlayerNorAttackSoundName[index];
    _onAttack = [sound, onAttack = std::move(onAttack)] {
        PlaySound(sound);
        Call(onAttack);
    };
    SetTimeScale(timeScale);
    engine::TrackEntry* entry = PlayOnce(Const::AnimName::PlayerNorAttackAnimName[index]);
    _trackEntry = entry;
    // With no entry there is no completion to undo the setup, so the hit callback and the speed
    // are put back here.
    if (!entry) {
        _onAttack = nullptr;
        SetTimeScale(1.0f);
        return 0.0f;
    }
    entry->AddComplete(EndAttack(std::move(onComplete), true), Owner());
    // A clip of 0.8 seconds at scale 2 lasts 0.4 seconds of game time; timeScale must not be 0.
    return entry->AnimationEnd() / timeScale;
}

float AnimComp_Player::PlayAttackBoss(float timeScale, ESlotType, AnimCallback onAttack, AnimCallback onComplete) {
    if (!_skeletalAnimation) return 0.0f;
    PlaySound(Const::Sound::PlayerBigAttackSoundName);
    _onAttack = std::move(onAttack);
    SetTimeScale(1.0f);
    engine::TrackEntry* entry = PlayOnce(Const::AnimName::PlayerBigAttackAnimName);
    if (!entry) {
        _onAttack = nullptr;
        return 0.0f;
    }
    entry->AddComplete(EndAttack(std::move(onComplete), true), Owner());
    return entry->AnimationEnd() / timeScale;
}

float AnimComp_Player::PlayAttackDoor(float moveDuration, AnimCallback onAttack, AnimCallback onComplete) {
    if (!_skeletalAnimation) return 0.0f;
    // A normal attack replaced before its end never ran the completion that restores the speed, so
    // it is set here.
    SetTimeScale(1.0f);
    _onAttack = std::move(onAttack);
    engine::TrackEntry* first = PlayOnce(Const::AnimName::opendoor_1);
    _trackEntry = first;
    engine::TrackEntry* second = first ? Queue(Const::AnimName::opendoor_2, false, moveDuration) : nullptr;
    if (!second) {
        _onAttack = nullptr;
        return first ? first->AnimationEnd() : 0.0f;
    }
    // The completion hangs on the second clip, which keeps the hit callback in place through both.
    second->AddComplete(EndAttack(std::move(onComplete), false), Owner());
    return first->AnimationEnd();
}

void AnimComp_Player::PlayAttack(const std::string& name, AnimCallback onAttack, AnimCallback onComplete, bool loop) {
    if (!_skeletalAnimation) return;
    _onAttack = std::move(onAttack);
    if (!Play(name, loop, EndAttack(std::move(onComplete), false))) _onAttack = nullptr;
}

void AnimComp_Player::HandleAnimationStateEvent(engine::TrackEntry&, const engine::SkeletalEvent& e) {
    if (!_attackEventData || e.data != _attackEventData || !_onAttack) return;
    // The copy also keeps the function alive while it runs, since a hit may start another attack
    // and overwrite _onAttack.
    const AnimCallback hit = _onAttack;  // kept: every event of the animation hits
    hit();
}

void AnimComp_Player::PlayRetract(AnimCallback onComplete) {
    PlaySound(Const::Sound::sword_back);
    PlayOnce(Const::AnimName::retract, [this, onComplete = std::move(onComplete)] {
        // Idle is set before the callback, so that a clip started by onComplete is not replaced by
        // the idle pose.
        PlayIdle();
        Call(onComplete);
    });
}

void AnimComp_Player::PlaySkillReady() {
    PlaySound(Const::Sound::skill_ready);
    if (PlayOnce(Const::AnimName::sword_ready1)) Queue(Const::AnimName::sword_ready2, true);
}

void AnimComp_Player::PlayIdle() {
    // Only exactly 1 counts: 0 hit points, or no way to read them, give the normal idle.
    const bool tired = heroHp_ && heroHp_() == 1;
    Play(tired ? Const::AnimName::Tired : Const::AnimName::Idle, true);
}

void AnimComp_Player::PlayReady(bool ready) {
    if (ready) Play(Const::AnimName::Ready, true);
    else PlayIdle();
}

}  // namespace GameLogic
