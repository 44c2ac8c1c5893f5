#pragma once
// A hit-point piece on the board whose points its subclass sets (only ever the vine segment).
#include "units/StuffingWithHp.h"

namespace GameLogic {

class Trap : public StuffingWithHp {
public:
    void Init(engine::GameObject* gobj, LevelControl* lvCtrl) override;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;
    void OnRelease() override;
};

}  // namespace GameLogic
