#pragma once
// The one concrete kind of every dropped material. Only the hero collects it; any other attacker
// makes it fly off to another cell. Pooled.
#include "units/SourceUnitBase.h"

namespace GameLogic {

class DiamondUnit : public SourceUnitBase {
public:
    void BeScare(StuffingBase* from, bool scare) override;
    bool BeAttack(StuffingBase* from, int attack) override;
    void BeKill(StuffingBase* from) override;
    void OnRelease() override;
};

}  // namespace GameLogic
