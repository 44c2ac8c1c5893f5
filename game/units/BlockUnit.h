#pragma once
// An ore block: a hit-point piece that only the hero can break (a block of 0 points never breaks)
// and that drops materials when it breaks.
#include "units/StuffingWithHp.h"

namespace Config {
class BlockData;
}

namespace GameLogic {

class BlockUnit : public StuffingWithHp, public IDroppable {
public:
    const Config::BlockData* BlockData = nullptr;

    void Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::BlockData* data);
    using StuffingWithHp::Init;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;
    bool BeAttack(StuffingBase* from, int attack) override;
    void BeKill(StuffingBase* from) override;
    bool CanBeAttack(StuffingBase* from) override;
    void OnRelease() override;
    // One material id rolled from the row's drops, times the hero's multiplier for the block's
    // material when the hero broke it.
    void DropSource() override;
    void DropSource(uint32_t dropId, int multiple);

private:
    StuffingBase* _killer = nullptr;
};

}  // namespace GameLogic
