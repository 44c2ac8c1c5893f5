#pragma once
// Put on a button of a screen template: a tap on that button opens the age-rating notice.
#include "engine/core/Component.h"

class AgeTip : public engine::Component {
public:
    AgeTip() = default;

    // Opens "AgeTipUI" with no arguments.
    void OnClick_AgeTip();

    std::string TypeName() const override { return "AgeTip"; }
    ENGINE_CLONEABLE(AgeTip)

protected:
    AgeTip(const AgeTip& other) : engine::Component(other) {}
    // Binds the tap handler to the button on its object.
    void Awake() override;
};
