#pragma once
// The vine elite: a board elite with one vine root beside it (its cell plus the offset its
// CustomParams name: 1 left, 2 right, 3 up, anything else down). While calm it grows one segment
// per turn (3 hit points each, at most 4); at the level's new round after its vine is full it turns
// angry, and in its next turn the vine's tip strikes around itself. Each segment grown adds one hit
// point to the elite, each one lost takes one away (never below 1) and calms it.
//
// A vine elite whose root cell is off the board (it fell in at an edge) grows no vine and never
// turns angry; it still takes its turns.
#include <memory>
#include <unordered_set>

#include "units/Boss.h"
#include "units/EnemyRoutine.h"
#include "units/IPlantOwner.h"
#include "units/UnitInterfaces.h"

namespace GameLogic {

class PlantPoint;

class Elite_Vine : public Boss, public IPlantOwner, public IAngryAttacker {
public:
    static constexpr int kLeafHp = 3;
    static constexpr int kMaxCount = 4;

    Elite_Vine();
    ~Elite_Vine() override;

    std::unique_ptr<PlantPoint> TentacleRoot;
    bool IsAngry = false;

    void Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) override;
    using Boss::Init;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;
    void BuildAI() override {}
    void ParseCustomParam(const std::string& customParams);
    void SetSlot(GameLogic::Slot* slot) override;
    void StartRound() override;
    bool BeAttack(StuffingBase* from, int attack) override;
    void BeKill(StuffingBase* from) override;
    void OnRelease() override;
    void DropSource();

    // IAngryAttacker
    bool GetIsAngry() const override { return IsAngry; }
    void SetIsAngry(bool angry) override { IsAngry = angry; }
    void SetAngry(bool isAngry) override;
    void PlayIdleAnim() override;
    std::vector<NodeIndex> GetAttackRange() override;

    // IPlantOwner
    void UpdateHP() override { ShowHp(); }
    void OnChildCreated(PlantTentacle* child) override;
    void OnChildBeKill(PlantTentacle* child) override;
    bool HasChild(const StuffingBase* child) const override { return _children.count(child) != 0; }
    StuffingBase* AsPiece() override { return this; }

    EDirection Direction() const { return _direction; }
    NodeIndex RootOffset() const { return _rootOffset; }
    bool IsRoutineRunning() const { return _routine.IsRunning(); }

private:
    void OnNewRound();
    engine::Routine TurnRoutine();
    void StopListening();

    EDirection _direction = EDirection::Down;
    NodeIndex _rootOffset{-1, 0};
    std::unordered_set<const StuffingBase*> _children;
    EnemyRoutine _routine;
    bool _listening = false;
};

}  // namespace GameLogic
