/*
 * Raises one hero counter by one at begin and lowers it at end. A member pointer selects the
 * counter, so the kinds differ only in what their constructors pass.
 */
#include "units/buff/MultiDropBuff.h"

#include "units/PlayerUnit.h"

namespace GameLogic::Buff {

void MultiDropBuff::OnBegin() {
    if (PlayerUnit* hero = Hero()) hero->*_count += 1;
}

void MultiDropBuff::OnEnd() {
    if (PlayerUnit* hero = Hero()) hero->*_count -= 1;
}

MultiDropStone::MultiDropStone(PlayerUnit* hero) : MultiDropBuff(hero, &PlayerUnit::MultiDropStone) {}
MultiDropIce::MultiDropIce(PlayerUnit* hero) : MultiDropBuff(hero, &PlayerUnit::MultiDropIce) {}
MultiDropWood::MultiDropWood(PlayerUnit* hero) : MultiDropBuff(hero, &PlayerUnit::MultiDropWood) {}

}  // namespace GameLogic::Buff
