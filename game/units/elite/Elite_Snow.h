#pragma once
// The charger: a board elite that every few turns turns angry toward the hero (its charge line,
// along the row or the column with the larger distance, capped at the maximum charge, shows in
// red) and in its next turn charges along it, hitting what it meets: it stops in the last free
// cell before a piece that survives. A charge that hit the hero calms it; one that missed leaves
// it angry toward the hero from where it stopped, to charge again next turn.
// Custom fields: maximum charge length, attack interval, attack delay, first turn active (1 = yes).
#include <vector>

#include "board/BoardEnums.h"
#include "units/elite/EliteBoss.h"

namespace GameLogic {

class AnimComp_EliteSnow;

class Elite_Snow : public EliteBoss {
public:
    static constexpr float kSpeed = 10.0f;  // board units per second

    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;
    void Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) override;
    using EliteBoss::Init;
    void ParseCustomParam(const std::string& customParams) override;
    void StartRound() override;
    // The charge line while angry (offsets from where it stands).
    std::vector<NodeIndex> GetAttackRange() override { return _attackRange; }
    void StartAttack();
    bool BeAttack(StuffingBase* from, int attack) override;
    // The kill plays "goblin_die", not the row's death sound.
    void BeKill(StuffingBase* from) override;

    int MaxStep() const { return _maxStep; }
    int AttackInterval() const { return _attackInterval; }
    int AttackRoundCount() const { return _attackRoundCount; }
    bool HasHitPlayer() const { return _hasHitPlayer; }

private:
    // The angry sound, angry, and the charge line toward the hero from the current cell.
    void TurnAngry();
    void Step();
    void EndCharge();
    // The piece's wrapper as the charger's own kind (none without one).
    AnimComp_EliteSnow* SnowAnim() const;

    int _attackRoundCount = 0;
    int _attackInterval = 0;
    int _attackDelay = 0;
    int _maxStep = 0;
    bool _hasHitPlayer = false;
    NodeIndex _startAttackIndex = NodeIndex::Invalid;
    std::vector<NodeIndex> _attackRange;
    float _speed = kSpeed;
    GameLogic::Slot* _leftSlot = nullptr;  // the slot the charge last stood in
};

}  // namespace GameLogic
