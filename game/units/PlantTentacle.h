#pragma once
// One segment of a vine: a trap piece (any path colour may pass through it) linked to the segment
// it grew from (`Prev`) and the one that grew from it (`Next`). Its shape is named by the
// direction it grew in and its successor's direction (TentacleConfig). Its trap turn ends at once;
// the vine elite's tip attacks around itself when its owner tells it to.
//
// Killing: a hit that kills a segment cuts the vine there (the predecessor becomes the tip), and
// the segment then kills everything after it from the tip back (KillSelf). Every segment leaves
// its predecessor's link before it reports its death, so nothing ever points at a released one.
#include <functional>
#include <vector>

#include "board/BoardEnums.h"
#include "engine/core/Ref.h"
#include "units/Trap.h"
#include "units/UnitInterfaces.h"

namespace GameLogic {

class IPlantOwner;
class TentacleConfig;

class PlantTentacle : public Trap, public IAngryAttacker {
public:
    static constexpr int IncreaseHp = 1;
    static constexpr float GrowLeafTime = 0.5f;  // seconds
    static constexpr float AttackTime = 1.2f;    // seconds
    static constexpr const char* kAttackRange = "fangxing_1";

    PlantTentacle* Prev = nullptr;
    PlantTentacle* Next = nullptr;
    int Index = 0;  // segments before this one
    bool IsAngry = false;
    EDirection Direction = EDirection::None;  // grown in from Prev (the first: its root's)
    std::function<void(PlantTentacle*)> OnKilled;

    // hp: max and current; defaultOrder: the root's sorting order (the segment adds its Index).
    void Init(engine::GameObject* obj, LevelControl* lvCtrl, int hp, PlantTentacle* prev, EDirection dir, IPlantOwner* owner, int defaultOrder);
    using Trap::Init;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;

    bool IsRoot() const { return Prev == nullptr; }
    bool IsLeaf() const { return Next == nullptr; }
    IPlantOwner* Owner() const;

    // Links the successor (none: this is the tip) and redraws this segment's shape.
    void SetNext(PlantTentacle* next);
    // The shape for (Direction, next): played once when showGrow, else held at its last pose.
    void SetAnim(EDirection next, bool showGrow);
    void ShowGrowLeaf();
    void KillSelf();
    // The tip's strike: "sweep", the attack animation, at its "attack" event a hit of 1 on every
    // piece around (range "fangxing_1") that is not the owner or one of its segments; at its end
    // the owner calms down.
    void StartAttack();

    // IAngryAttacker
    bool GetIsAngry() const override { return IsAngry; }
    void SetIsAngry(bool angry) override { IsAngry = angry; }
    void SetAngry(bool isAngry) override;
    void PlayIdleAnim() override;
    std::vector<NodeIndex> GetAttackRange() override;

    void StartRound() override;
    void BeKill(StuffingBase* from) override;
    void Reset() override;

    TentacleConfig* Config() const;

private:
    void Hit();

    engine::Ref<TentacleConfig> _tentacleAnimName;
    IPlantOwner* _owner = nullptr;
    engine::LifetimeRef _ownerLife;
};

}  // namespace GameLogic
