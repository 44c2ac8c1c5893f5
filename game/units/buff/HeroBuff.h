#pragma once
// The base of the buffs this game puts on the hero: begun when added, ended by the end of the
// hero's next attack state, one occurrence. The hero is reached only while it lives, so a buff that
// outlives its hero touches nothing.
#include "engine/core/Ref.h"
#include "units/buff/BuffBase.h"

namespace GameLogic {
class PlayerUnit;
}

namespace GameLogic::Buff {

class HeroBuff : public BuffBase {
public:
    explicit HeroBuff(PlayerUnit* hero);

protected:
    // The hero while it lives, else nullptr.
    PlayerUnit* Hero() const;

    PlayerUnit* _playerUnit = nullptr;

private:
    engine::LifetimeRef _heroLife;
};

}  // namespace GameLogic::Buff
