#pragma once
// A piece with a hit-point label: blocks, chests, traps and the bosses.
#include "engine/core/Ref.h"
#include "units/StuffingBase.h"

namespace engine {
class TextMesh;
}

namespace GameLogic {

class StuffingWithHp : public StuffingBase {
public:
    engine::Ref<engine::TextMesh> Txt_Hp;  // first 3D text label on the object or below; may be absent

    void Init(engine::GameObject* gobj, LevelControl* lvCtrl) override;
    // A dead piece takes no further hit: it reports killed and changes nothing. Otherwise an
    // attack of 0 or less is logged and deals no damage.
    bool BeAttack(StuffingBase* from, int attack) override;
    // The hero needs an attack of at least the points left; anyone else may attack.
    bool CanBeAttack(StuffingBase* from) override;
    // The label shows hp when above 0, else nothing.
    virtual void ShowHp(int hp);
    void ShowHp() { ShowHp(CurHp); }
};

// The hero's attack when `from` is the hero, else nothing.
bool HeroAttackOf(const StuffingBase* from, int& attack);

}  // namespace GameLogic
