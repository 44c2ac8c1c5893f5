#pragma once
// A tap handler for a touchable object (a level point, a panel's background mask): its action runs
// when the pointer is released over the object, or as soon as a press on it is dragged more than
// 10 pixels, and at most once per SetClickFunc. Nothing runs while the main-line guide screen
// ("MainLineGuideUI") is showing.
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventData.h"

class PassEventButton : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
public:
    static constexpr float kDragDistance = 10.0f;  // pixels
    static constexpr const char* kGuideScreen = "MainLineGuideUI";

    PassEventButton() = default;
    void SetClickFunc(std::function<void()> func) { ClickFunc = std::move(func); }
    bool HasClickFunc() const { return static_cast<bool>(ClickFunc); }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    std::string TypeName() const override { return "PassEventButton"; }
    ENGINE_CLONEABLE(PassEventButton)

protected:
    // A copy has no action.
    PassEventButton(const PassEventButton& other) : engine::Component(other) {}

private:
    bool Blocked() const;
    void Run();

    std::function<void()> ClickFunc;
    engine::Vector3 PosDown{};
};
