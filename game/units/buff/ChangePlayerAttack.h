#pragma once
// The attack-change cell's buff: the hero's attack changes by `increaseAtk` for its next run, and
// the effect template `effectName` (a level object) shows on the hero meanwhile.
#include <string>

#include "engine/core/Ref.h"
#include "units/buff/HeroBuff.h"

namespace engine {
class GameObject;
}

namespace GameLogic::Buff {

class ChangePlayerAttack : public HeroBuff {
public:
    ChangePlayerAttack(PlayerUnit* hero, std::string effectName, int increaseAtk);

    void OnBegin() override;
    void OnEnd() override;

    int AtkChange() const { return _atkChange; }
    engine::GameObject* EffectObj() const { return _effectObj.Get(); }

private:
    int _atkChange = 0;
    engine::Ref<engine::GameObject> _effectObj;
    std::string _effectName;
};

}  // namespace GameLogic::Buff
