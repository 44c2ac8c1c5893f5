#pragma once
// A button that opens the SDK's page of more games: when it starts it listens to the UIButton on its own object, and a click
// calls the bridge's LeisureGameSubject (nothing when no bridge lives).
#include "engine/core/Component.h"

class JumpRelaxedGameBtn : public engine::Component {
public:
    JumpRelaxedGameBtn() = default;
    std::string TypeName() const override { return "JumpRelaxedGameBtn"; }
    ENGINE_CLONEABLE(JumpRelaxedGameBtn)

protected:
    JumpRelaxedGameBtn(const JumpRelaxedGameBtn& other) = default;
    void Start() override;
};
