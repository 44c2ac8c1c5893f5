#pragma once
// The snowman door boss: ice cones fall on the hero's cell and on random other cells. Custom
// fields: attack interval, cones per attack, most cones per attack, entry sound. Below half its
// points it turns angry in every turn it does not attack and each anger adds a cone, up to the
// most. Cone counts are held to the 49 cells of the board when read and at every increase (more
// would read past the cell list). It drops nothing; its door is a BossDoorControl.
//
// Template: "Body" (skeletal clips idle.., angry1, angry2, attack, injured, dead, enter_1,
// enter_2), a child with BossDoorControl (with its "door"), "Txt_Hp".
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "units/DoorBoss.h"

namespace GameLogic {

class BossDoorControl;
class IceCone;

class Boss_SnowMan : public DoorBoss {
public:
    static constexpr const char* kScriptName = "Boss_SnowMan";
    static constexpr int kCells = 49;
    static constexpr int kWarningPool = 10;
    static constexpr float kEntrySlideDelay = 2.0f;
    static constexpr float kEntrySlideSeconds = 0.5f;
    static constexpr float kEntrySeconds = 3.0f;
    static constexpr float kOffStageX = -15.0f;

    void Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) override;
    using DoorBoss::Init;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;
    void ParseCustomParam(const std::string& customParams) override;
    void ShowHp(int hp) override;
    using StuffingWithHp::ShowHp;
    bool BeAttack(StuffingBase* from, int attack) override;
    void BeKill(StuffingBase* from) override;
    void FinishRound() override;
    void SetBossToAngry(float angryAnimDuration) override;
    void SetAttackRange() override;
    void StartAttack() override;
    // While the cones fall: once every cone has reported, the round ends.
    void Update() override;
    void PlayInstantiate() override;
    float PlayEnterBoard() override;
    void OnRelease() override;

    int AttackCount() const { return _attackCount; }
    int MaxAttackCount() const { return _maxAttackCount; }
    bool IsIncreasing() const { return _startIncreaseAttackCount; }
    size_t ConesInFlight() const { return _attackIceConeList.size(); }
    BossDoorControl* DoorControl() const { return _doorControl.Get(); }

private:
    void DropIceAttack();
    void ReleaseCones();
    engine::GameObject* SkeletalObj() const;

    engine::Ref<BossDoorControl> _doorControl;
    std::array<int, kCells> _indexArr{};
    int _attackCount = 0;
    int _maxAttackCount = 0;
    bool _startIncreaseAttackCount = false;
    bool _startAttack = false;
    std::vector<engine::Ref<IceCone>> _attackIceConeList;
    int _conesReported = 0;
};

}  // namespace GameLogic
