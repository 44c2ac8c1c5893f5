#pragma once
// The goblin: a one-point piece of one colour, pooled, that falls into its slot, may turn angry
// and then attacks the hero once when it stands orthogonally next to it.
#include <vector>

#include "units/StuffingBase.h"

namespace GameLogic {

class PlayerUnit;

class Goblin : public StuffingBase, public IAngryAttacker {
public:
    static constexpr float kFallSecondsPerUnit = 0.0625f;
    static constexpr int kFallDelaySteps = 20;       // start delay drawn from 0..19
    static constexpr float kFallDelayStep = 0.01f;   // seconds per step
    static constexpr const char* kAttackRange = "lingxing_1";

    bool IsAngry = false;
    bool IsFalling = false;

    // The base set-up, then kind Goblin, the colour, 1 point, not falling.
    void Init(EUnitColor color, engine::GameObject* gobj, LevelControl* lvCtrl);
    using StuffingBase::Init;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;
    void BeScare(StuffingBase* from, bool scare) override;
    void BeKill(StuffingBase* from) override;
    void StartRound() override;
    void OnRelease() override;
    // Moves from where it stands into the slot it was pushed into; draws the start delay from
    // the level's generator.
    void FallToSlot();
    bool IsPlayerInAttackRange(PlayerUnit*& player) const;
    // Lower rows first, then lower columns; goblins without a slot sort last and equal to each other.
    int CompareTo(const Goblin* other) const;

    bool GetIsAngry() const override { return IsAngry; }
    void SetIsAngry(bool angry) override { IsAngry = angry; }
    void SetAngry(bool isAngry) override;
    void PlayIdleAnim() override;
    std::vector<NodeIndex> GetAttackRange() override;

    // Sound of the goblin's attack, by colour.
    static const char* AttackSound(EUnitColor color);
};

}  // namespace GameLogic
