#pragma once
// The drop buffs: while active, a block of one material that the hero breaks drops one more
// material. The shovel skill adds the stone kind; the ice and wood kinds have no giver yet.
#include "units/buff/HeroBuff.h"

namespace GameLogic::Buff {

class MultiDropBuff : public HeroBuff {
public:
    // `count` is the hero's multiplier this buff raises.
    MultiDropBuff(PlayerUnit* hero, int PlayerUnit::*count) : HeroBuff(hero), _count(count) {}

    void OnBegin() override;
    void OnEnd() override;

private:
    int PlayerUnit::*_count;
};

class MultiDropStone : public MultiDropBuff {
public:
    explicit MultiDropStone(PlayerUnit* hero);
};

class MultiDropIce : public MultiDropBuff {
public:
    explicit MultiDropIce(PlayerUnit* hero);
};

class MultiDropWood : public MultiDropBuff {
public:
    explicit MultiDropWood(PlayerUnit* hero);
};

}  // namespace GameLogic::Buff
