#pragma once
// Plays "btn_click" on every click of the touchable element it sits on.
#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

class UIClickSound : public engine::Component, public engine::IPointerClickHandler {
public:
    UIClickSound() = default;
    void OnPointerClick(engine::PointerEventData& data) override;
    std::string TypeName() const override { return "UIClickSound"; }
    ENGINE_CLONEABLE(UIClickSound)

protected:
    UIClickSound(const UIClickSound&) = default;
};
