#pragma once
// The plant door boss's wrapper. Its object holds the children "Boss" (the plant's skeletal
// player, which this wrapper drives), "Eff_BaoZhao2" (the burst's skeletal player), "Eff_BaoZhao"
// (the blood object) and "door".
//
// Dying: PlayDie plays "vine_boom" and calls onComplete 5 s later (game time, global Scheduler).
// At the plant's "die" event (OnDieEvent) the door object hides, the board shows the door boss's
// death (the doorBossDie callback given to the constructor, with the level kept by PlayDie), the
// blood shows for 1.2 s and the burst plays "vine_boom". Both timers belong to the wrapper and are
// dropped by Reset and by the destructor.
#include <functional>

#include "framework/messaging/Scheduler.h"
#include "units/anim/AnimComp_Skeletal.h"

namespace GameLogic {

class LevelControl;

class AnimComp_BossPlant : public AnimComp_Skeletal {
public:
    static constexpr float kDieCompleteDelay = 5.0f;  // seconds from PlayDie to its onComplete
    static constexpr float kBloodShowTime = 1.2f;     // seconds the blood stays shown
    static constexpr const char* kDieEvent = "die";
    static constexpr const char* kDieAnim = "vine_boom";

    // What the die event asks of the board (LevelBoard::DoorBossDie for the running level); may
    // be empty.
    using DoorBossDieFn = std::function<void(LevelControl*)>;

    AnimComp_BossPlant(engine::GameObject* gameObject, DoorBossDieFn doorBossDie);
    ~AnimComp_BossPlant() override;

    void Reset() override;
    using AnimComp_Skeletal::PlayDie;
    void PlayDie(AnimCallback onComplete, LevelControl* level);
    void HandleAnimationStateEvent(engine::TrackEntry& entry, const engine::SkeletalEvent& e) override;
    void OnDieEvent();
    // "injured_2", "angry", "injured_4" once each in a row; onComplete at the end of "injured_4".
    void PlayBeAttack(AnimCallback onComplete) override;
    // "injured_2" once, then "injured_3" looped.
    void PlayBeAttack();
    // "injured_1" once, then "injured_3" once; onComplete at its end.
    void PlayFootBeAttack(AnimCallback onComplete);
    void PlayScare() override {}

    engine::SkeletalAnimation* DieAnimPiece() const { return _dieAnimPiece.Get(); }
    engine::GameObject* DieAnimBlood() const { return _dieAnimBlood.Get(); }
    engine::GameObject* DoorObj() const { return _doorObj.Get(); }

protected:
    void InitAnimationComponent() override;

private:
    void StartTimer(float seconds, AnimCallback callback);
    void DropTimers();

    const engine::SkeletalEventData* _dieEventData = nullptr;
    engine::Ref<engine::SkeletalAnimation> _dieAnimPiece;
    engine::Ref<engine::GameObject> _dieAnimBlood;
    engine::Ref<engine::GameObject> _doorObj;
    LevelControl* _lvCtrl = nullptr;  // the running level, kept by PlayDie; not owned
    DoorBossDieFn doorBossDie_;
    std::vector<Scheduler::OnScheduler> timers_;  // started and not yet removed
};

}  // namespace GameLogic
