#pragma once
// The hero's wrapper. Normal attacks cycle "attack1_1", "attack1_2" (from the start of each run,
// ResetAttackAnimIndex) with a 10 % chance of the kick "attack3" at any attack, each with its
// sound at the hit. Unlike the other wrappers the hero's hit callback fires at every "attack"
// event of the running animation (the boss combo has several) until that animation ends; a normal
// attack animation therefore carries exactly one such event.
//
// The hero is given to the constructor with a way to read its hit points (`heroHp`, the hero's
// CurHp): at exactly 1 the idle pose is "tired". Sounds go through the game's SoundManager.
#include <functional>

#include "board/BoardEnums.h"
#include "units/anim/AnimComp_Skeletal.h"

namespace GameLogic {

class PlayerUnit;

class AnimComp_Player : public AnimComp_Skeletal {
public:
    using HpFn = std::function<int()>;

    // `player` is kept for the hero's code and not owned; `heroHp` may be empty (never tired).
    AnimComp_Player(engine::GameObject* gameObject, PlayerUnit* player, HpFn heroHp);

    void Reset() override;
    void ResetAttackAnimIndex() { _attackNameIndex = -1; }
    // The next normal attack's index into Const::AnimName::PlayerNorAttackAnimName.
    int GetNorAttackIndex();
    // Each returns the animation's length in seconds of game time (0 without a skeletal player).
    // Normal attack at `timeScale`; the time scale is back to 1 at its end. The target kind is not used.
    float PlayAttackNormal(float timeScale, ESlotType attackTarget, AnimCallback onAttack, AnimCallback onComplete);
    // The combo "attack2" at normal speed with the sound "attack_combo"; the length is divided by timeScale.
    float PlayAttackBoss(float timeScale, ESlotType attackTarget, AnimCallback onAttack, AnimCallback onComplete);
    // "opendoor_1", then "opendoor_2" starting moveDuration seconds after it; onComplete at the end
    // of "opendoor_2". Returns the length of "opendoor_1".
    float PlayAttackDoor(float moveDuration, AnimCallback onAttack, AnimCallback onComplete);
    using AnimComp_Skeletal::PlayAttack;
    // The equipment skills' attacks: `name` on track 0, onComplete at its end (each loop's end when looping).
    void PlayAttack(const std::string& name, AnimCallback onAttack, AnimCallback onComplete, bool loop);
    // The sword back ("retract", sound "sword_back"), then the idle pose, then onComplete.
    void PlayRetract(AnimCallback onComplete);
    // "sword_ready1" once, then "sword_ready2" looped, sound "skill_ready".
    void PlaySkillReady();
    // "tired" looped at exactly 1 hit point, else "idle" looped.
    void PlayIdle() override;
    // "ready" looped, or the idle pose.
    void PlayReady(bool ready);
    void HandleAnimationStateEvent(engine::TrackEntry& entry, const engine::SkeletalEvent& e) override;

    PlayerUnit* Player() const { return _player; }
    // The running attack's entry (normal and door attacks); nullptr once it is gone.
    engine::TrackEntry* AttackTrackEntry() const { return _trackEntry.Get(); }

private:
    // The end of an attack: the hit callback is cleared, onComplete runs, then the time scale is 1
    // again when `restoreScale`.
    engine::TrackEntry::CompleteFn EndAttack(AnimCallback onComplete, bool restoreScale);
    void SetTimeScale(float scale);

    int _attackNameIndex = -1;
    engine::Ref<engine::TrackEntry> _trackEntry;
    PlayerUnit* _player = nullptr;
    HpFn heroHp_;
};

}  // namespace GameLogic
