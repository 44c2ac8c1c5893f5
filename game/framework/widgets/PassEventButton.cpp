/*
 * Turns press, drag and release into at most one run of a stored action, and with passEvent
 * replays the same events on the objects underneath. PassDown records those objects at the press,
 * PassDrag and PassUp serve them, and PassUp clears them. The guide-screen check holds back only
 * this object's own action; forwarding goes on regardless.
 */
#include "framework/widgets/PassEventButton.h"

#include <cmath>

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "framework/screens/UIManager.h"

bool PassEventButton::Blocked() const { return UIManager::Instance().IsTheUIShowing(kGuideScreen); }

void PassEventButton::Run() {
    // Taken out first: the action may set a new one.
    auto func = std::move(ClickFunc);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. That is
    // why a release after a long drag does not run the action again.
    ClickFunc = nullptr;
    if (func) func();
}

void PassEventButton::ReadFields(const engine::TemplateFields& fields) { passEvent = fields.Bool("passEvent", false); }

bool PassEventButton::IsSelfOrInside(const engine::GameObject* o) const {
    // Climbs the parent chain. A null object, as when the release hits nothing, gives false.
    for (; o; o = o->GetParent())
        if (o == GetGameObject()) return true;
    return false;
}

void PassEventButton::OnPointerDown(engine::PointerEventData& data) {
    PosDown = {data.position.x, data.position.y, 0.0f};
    if (passEvent) PassDown(data);
}

void PassEventButton::OnDrag(engine::PointerEventData& data) {
    if (passEvent) PassDrag(data);
    if (Blocked()) return;
    const float dx = data.position.x - PosDown.x, dy = data.position.y - PosDown.y;
    // Strictly greater: a move of (6, 8) is exactly 10 pixels and does nothing, while (6, 9) is
    // about 10.8 and runs the action.
    if (std::sqrt(dx * dx + dy * dy) > kDragDistance) Run();
}

void PassEventButton::OnPointerUp(engine::PointerEventData& data) {
    // Released over this object (or something inside it).
    const bool over = IsSelfOrInside(data.pointerCurrentRaycast.gameObject.Get());
    if (!Blocked() && over) Run();
    // Comes after the own action, so the raycast in PassUp sees the screen as that action left it.
    if (passEvent) PassUp(data);
}

engine::GameObject* PassEventButton::HitUnder(engine::Vector2 screenPoint) const {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return nullptr;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(screenPoint, hits);
    // Takes the first acceptable hit, so the result depends on RaycastAll listing the topmost
    // object first.
    for (const engine::RaycastResult& hit : hits)
        if (!IsSelfOrInside(hit.gameObject.Get())) return hit.gameObject.Get();
    return nullptr;
}

void PassEventButton::PassDown(engine::PointerEventData& data) {
    // The previous press is forgotten before the early return below, so a press over nothing
    // leaves PassDrag and PassUp without a target.
    underPress_.Reset();
    underDrag_.Reset();
    underDragging_ = false;
    engine::Ref<engine::GameObject> under(HitUnder(data.position));
    if (!under) return;
    engine::GameObject* press = engine::ExecuteEvents::ExecuteHierarchy<engine::IPointerDownHandler>(
        under.Get(), data, [](auto& h, auto& d) { h.OnPointerDown(d); });
    // No object took the press, so the click handler is recorded instead; a target that handles
    // only clicks can then still be clicked in PassUp.
    if (!press) press = engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(under.Get());
    underPress_ = press;
    // Looked up apart from the press target, as the two may differ: for a button inside a
    // scrolling list, the button is pressed and the list is dragged.
    underDrag_ = engine::ExecuteEvents::GetEventHandler<engine::IDragHandler>(under.Get());
    if (underDrag_)
        engine::ExecuteEvents::Execute<engine::IInitializePotentialDragHandler>(
            underDrag_.Get(), data, [](auto& h, auto& d) { h.OnInitializePotentialDrag(d); });
}

void PassEventButton::PassDrag(engine::PointerEventData& data) {
    if (!underDrag_) return;
    if (!underDragging_) {
        engine::ExecuteEvents::Execute<engine::IBeginDragHandler>(underDrag_.Get(), data,
                                                                  [](auto& h, auto& d) { h.OnBeginDrag(d); });
        underDragging_ = true;
        // A drag is no tap: what was pressed under us is let go and will not be clicked.
        if (underPress_ && underPress_.Get() != underDrag_.Get())
            engine::ExecuteEvents::Execute<engine::IPointerUpHandler>(underPress_.Get(), data,
                                                                      [](auto& h, auto& d) { h.OnPointerUp(d); });
        // With no press target left, PassUp skips its release and click step.
        underPress_.Reset();
    }
    engine::ExecuteEvents::Execute<engine::IDragHandler>(underDrag_.Get(), data, [](auto& h, auto& d) { h.OnDrag(d); });
}

void PassEventButton::PassUp(engine::PointerEventData& data) {
    // Works on copies, with the members cleared before any handler runs.
    engine::Ref<engine::GameObject> press = underPress_, drag = underDrag_;
    const bool dragging = underDragging_;
    underPress_.Reset();
    underDrag_.Reset();
    underDragging_ = false;
    if (press) {
        engine::ExecuteEvents::Execute<engine::IPointerUpHandler>(press.Get(), data, [](auto& h, auto& d) { h.OnPointerUp(d); });
        // Released over the click handler that was pressed: a click.
        engine::GameObject* clickHandler =
            engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(HitUnder(data.position));
        // The handler under the release point must be the one recorded at the press: pressing one
        // button and releasing over another clicks neither.
        if (!dragging && clickHandler && clickHandler == press.Get())
            engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(clickHandler, data, [](auto& h, auto& d) { h.OnPointerClick(d); });
    }
    // Balances the begin-drag from PassDrag, so a press that never moved gets no end-drag.
    if (drag && dragging)
        engine::ExecuteEvents::Execute<engine::IEndDragHandler>(drag.Get(), data, [](auto& h, auto& d) { h.OnEndDrag(d); });
}
