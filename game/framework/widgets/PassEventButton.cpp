#include "framework/widgets/PassEventButton.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "framework/screens/UIManager.h"

bool PassEventButton::Blocked() const { return UIManager::Instance().IsTheUIShowing(kGuideScreen); }

void PassEventButton::Run() {
    // Taken out first: the action may set a new one.
    auto func = std::move(ClickFunc);
    ClickFunc = nullptr;
    if (func) func();
}

void PassEventButton::OnPointerDown(engine::PointerEventData& data) { PosDown = {data.position.x, data.position.y, 0.0f}; }

void PassEventButton::OnDrag(engine::PointerEventData& data) {
    if (Blocked()) return;
    const float dx = data.position.x - PosDown.x, dy = data.position.y - PosDown.y;
    if (std::sqrt(dx * dx + dy * dy) > kDragDistance) Run();
}

void PassEventButton::OnPointerUp(engine::PointerEventData& data) {
    if (Blocked()) return;
    // Released over this object (or something inside it).
    bool over = false;
    for (engine::GameObject* o = data.pointerCurrentRaycast.gameObject.Get(); o; o = o->GetParent())
        if (o == GetGameObject()) over = true;
    if (over) Run();
}
