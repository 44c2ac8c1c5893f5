#pragma once
// The spitter: a board elite that every few turns turns angry (its line shows in red), and in
// its next turn spits a SnakeSpit along its fixed direction; the spit's end finishes its turn.
// Custom fields: direction (EDirection number), attack interval, attack delay (its first anger
// comes that many turns later).
#include <vector>

#include "board/BoardEnums.h"
#include "engine/core/Ref.h"
#include "units/elite/EliteBoss.h"

namespace GameLogic {

class SnakeSpit;

class Elite_2 : public EliteBoss {
public:
    static constexpr const char* kSpitTemplate = "SnakeSpit";

    void Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) override;
    using EliteBoss::Init;
    void ParseCustomParam(const std::string& customParams) override;
    // The cells from its own along the direction while on the board, as offsets; built once, on
    // first use, and kept.
    std::vector<NodeIndex> GetAttackRange() override;
    void StartRound() override;
    void StartAttack();
    bool BeAttack(StuffingBase* from, int attack) override;
    void BeKill(StuffingBase* from) override;
    // Releases a spit still in flight (it then neither hits nor calls back).
    void OnRelease() override;

    EDirection Direction() const { return _direction; }
    int AttackInterval() const { return _attackInterval; }
    int AttackRoundCount() const { return _attackRoundCount; }
    SnakeSpit* Spit() const { return _spit.Get(); }

private:
    EDirection _direction = EDirection::None;
    std::vector<NodeIndex> _attackRange;
    bool _rangeBuilt = false;
    int _attackInterval = 0;
    int _attackDelay = 0;
    int _attackRoundCount = 0;
    engine::Ref<SnakeSpit> _spit;
    bool _spitLaunched = false;  // the running attack reached its "attack" event
};

}  // namespace GameLogic
