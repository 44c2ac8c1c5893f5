/*
 * Binds a buff to a hero's lifetime, captured at construction; with a null hero, Hero() gives
 * nullptr and derived buffs skip their work.
 */
#include "units/buff/HeroBuff.h"

#include "units/PlayerUnit.h"

namespace GameLogic::Buff {

HeroBuff::HeroBuff(PlayerUnit* hero)
    : BuffBase(EBuffCondition::OnAddToMgr, EBuffCondition::OnPlayerAttackComplete, 1),
      _playerUnit(hero),
      _heroLife(hero ? hero->Life() : engine::LifetimeRef{}) {}

PlayerUnit* HeroBuff::Hero() const { return _playerUnit && _heroLife.Alive() ? _playerUnit : nullptr; }

}  // namespace GameLogic::Buff
