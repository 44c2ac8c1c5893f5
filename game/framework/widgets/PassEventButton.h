#pragma once
// A tap handler for a touchable object (a level point, a panel's background mask): its action runs
// when the pointer is released over the object, or as soon as a press on it is dragged more than
// 10 pixels, and at most once per SetClickFunc. Nothing runs while the main-line guide screen
// ("MainLineGuideUI") is showing.
//
// With passEvent set (template field "passEvent") it is an outside-tap catcher that blocks nothing:
// the press, the drag and the release also reach what lies under it at the press point (the
// nearest handlers of the topmost object hit there that is not this object or inside it), and a
// release over the same click handler clicks it, after this object's own action. So one tap beside
// an open panel closes the panel and reaches the button under the tap, and a drag still scrolls.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventData.h"

namespace engine {
class GameObject;
class TemplateFields;
}  // namespace engine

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

    // Whether press, drag and release also go on to what lies under this object.
    bool passEvent = false;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "PassEventButton"; }
    ENGINE_CLONEABLE(PassEventButton)

protected:
    // A copy has no action.
    PassEventButton(const PassEventButton& other) : engine::Component(other), passEvent(other.passEvent) {}

private:
    bool Blocked() const;
    void Run();
    // The pass-through: what lies under the press point, and the events handed on to it.
    void PassDown(engine::PointerEventData& data);
    void PassDrag(engine::PointerEventData& data);
    void PassUp(engine::PointerEventData& data);
    bool IsSelfOrInside(const engine::GameObject* o) const;
    // The topmost object a touch at the point hits that is neither this object nor inside it.
    engine::GameObject* HitUnder(engine::Vector2 screenPoint) const;

    std::function<void()> ClickFunc;
    engine::Vector3 PosDown{};
    engine::Ref<engine::GameObject> underPress_;  // its down handler, else its click handler
    engine::Ref<engine::GameObject> underDrag_;   // its drag handler
    bool underDragging_ = false;
};
