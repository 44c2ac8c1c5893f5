#pragma once
// A button that opens the SDK's user centre: when it starts it listens to the UIButton on its own object, and a click
// calls the bridge's showUserCenter (nothing when no bridge lives).
#include "engine/core/Component.h"

class UserCenterBtn : public engine::Component {
public:
    UserCenterBtn() = default;
    std::string TypeName() const override { return "UserCenterBtn"; }
    ENGINE_CLONEABLE(UserCenterBtn)

protected:
    UserCenterBtn(const UserCenterBtn& other) = default;
    void Start() override;
};
