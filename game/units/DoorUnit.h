#pragma once
// The exit door: one object made with the board and reused by every level. It ends a drawn path;
// once open, the hero may step through it (only the hero breaks it), which completes the level.
// A broken door ignores every hit until its next Init.
#include "engine/math/Vector.h"
#include "units/StuffingBase.h"

namespace GameLogic {

class DoorUnit : public StuffingBase {
public:
    void Init(engine::GameObject* gobj, LevelControl* lvCtrl) override;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;
    // Opening effect and sound, the door takes the colour Last, animator state "open".
    void Open();
    bool BeAttack(StuffingBase* from, int attack) override;
    void BeKill(StuffingBase* from) override;
    void OnRelease() override;
    // The board holds the door in its own field.
    void RegisterOnBoard() override {}
    void UnregisterOnBoard() override {}

private:
    engine::Vector3 _doorEffPos{};
};

}  // namespace GameLogic
