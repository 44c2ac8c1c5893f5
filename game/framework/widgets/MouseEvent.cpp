/*
 * Answers pointer questions by polling the current touches at the moment of the call, so two calls
 * agree only while the input state stays the same.
 */
#include "framework/widgets/MouseEvent.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

engine::Vector3 MouseEvent::Position() {
    if (engine::Input::TouchCount() < 1) return {0, 0, 0};
    const auto p = engine::Input::GetTouch(0).position;
    return {p.x, p.y, 0};
}

bool MouseEvent::IsPointDown() {
    // The count is tested first, so touch 0 is not asked for when there is none.
    return engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

bool MouseEvent::IsPointMove() { return engine::Input::TouchCount() > 0; }

bool MouseEvent::IsPointUp() {
    if (engine::Input::TouchCount() < 1) return false;
    const auto phase = engine::Input::GetTouch(0).phase;
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled;
}

bool MouseEvent::IsTouchedGUIObjects() {
    auto* events = engine::EventSystem::Current();
    if (!events) return false;
    static std::vector<engine::RaycastResult> hits;  // reused between calls
    hits.clear();
    // Without a touch the raycast still runs, at (0, 0).
    events->RaycastAll(Position().XY(), hits);
    return !hits.empty();
}
