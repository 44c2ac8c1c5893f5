#pragma once
// The plant door boss (a door boss). It stands in the door cell and owns four vine roots in the top row (hp 2
// per segment, growing down, at most 5 segments; the inner roots first fill columns 2-4 of the top
// row). Every turn each root grows a segment, and each grown segment adds one hit point to the
// plant (each lost one takes one away, never below 1). Once the hero has struck it, it turns angry
// at the end of its next turn (warning markers on the hero's column and one side column); in the
// turn after it sweeps those columns row by row from the top with spike weeds, calms down and
// grows. Its death show breaks the door; it drops nothing.
//
// Its turn runs as a routine on the game's entry object; releasing the plant (its level left)
// stops the routine, the anger timer and every weed in flight, and ends a death show under way.
#include <array>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "units/DoorBoss.h"
#include "units/EnemyRoutine.h"
#include "units/IPlantOwner.h"

namespace GameLogic {

class AnimComp_BossPlant;
class PlantPoint;
class SpikeWeed;

class Boss_Plant : public DoorBoss, public IPlantOwner {
public:
    static constexpr int kLeafHp = 2;
    static constexpr int kMaxCount = 5;
    static constexpr int kWarningPoolSize = 14;
    static constexpr float kAttackInterval = 0.2f;  // seconds between sweep rows

    Boss_Plant();
    ~Boss_Plant() override;

    std::array<std::unique_ptr<PlantPoint>, 4> TentacleRoots;

    void Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) override;
    using DoorBoss::Init;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;
    void BuildAI() override;
    // The whole text is the enter sound.
    void ParseCustomParam(const std::string& customParams) override { _enterSound = customParams; }
    float PlayEnterBoard() override;

    void ShowHp(int hp) override;
    using StuffingWithHp::ShowHp;
    bool BeAttack(StuffingBase* from, int attack) override;
    void BeKill(StuffingBase* from) override;
    void StartRound() override;
    void OnRelease() override;

    void SetAngry(bool isAngry) override;
    void PlayIdleAnim() override;
    // The sweep's cells: the hero's column and a side column drawn from the level's generator,
    // rows 6 down to 0, the hero's column first in each row.
    void SetAttackRange() override;

    // IPlantOwner
    void UpdateHP() override { ShowHp(CurHp); }
    void OnChildCreated(PlantTentacle* child) override;
    void OnChildBeKill(PlantTentacle* child) override;
    bool HasChild(const StuffingBase* child) const override { return _children.count(child) != 0; }
    StuffingBase* AsPiece() override { return this; }

    int WaitingSpikeweedCount() const { return _waitingSpikeweedCount; }
    bool IsRoutineRunning() const { return _routine.IsRunning(); }
    AnimComp_BossPlant* PlantAnim() const;

private:
    engine::Routine TurnRoutine();

    std::unordered_set<const StuffingBase*> _children;
    int _waitingSpikeweedCount = 0;
    std::vector<engine::Ref<SpikeWeed>> _weeds;  // made in this turn's sweep
    EnemyRoutine _routine;
};

}  // namespace GameLogic
