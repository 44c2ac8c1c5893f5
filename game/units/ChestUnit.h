#pragma once
// A chest dropped on the board: broken by the hero's attack like a block; its kill always reports
// to the level (the chest sub-goal). Pooled.
#include "units/StuffingWithHp.h"

namespace Config {
class ChestData;
}

namespace GameLogic {

class ChestUnit : public StuffingWithHp {
public:
    const Config::ChestData* ChestData = nullptr;

    void Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::ChestData* chestData);
    using StuffingWithHp::Init;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;
    void BeScare(StuffingBase* from, bool scare) override;
    bool BeAttack(StuffingBase* from, int attack) override;
    void BeKill(StuffingBase* from) override;
    void OnRelease() override;
};

}  // namespace GameLogic
