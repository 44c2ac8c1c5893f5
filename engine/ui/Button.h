#pragma once
// A button: onClick runs when a touch that went down on it comes up on it, while it is
// interactable.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;

    UIEvent<>& OnClick() { return onClick_; }
    void OnPointerClick(PointerEventData& data) override;

    std::string TypeName() const override { return "Button"; }
    ENGINE_CLONEABLE(Button)

protected:
    Button(const Button&) = default;

private:
    UIEvent<> onClick_;
};

}  // namespace engine
