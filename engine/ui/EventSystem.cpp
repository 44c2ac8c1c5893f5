/*
 * Turns each frame's touches into pointer events. While enabled, a system sits in a shared list
 * whose last entry is the current one, and a frame hook calls Process, which keeps one record per
 * finger id. Touches are raycast against graphics collected once per Process call, then go through
 * press handling and, while still held, through move and drag. Handlers run in the middle of all
 * this and may disable or destroy the system, so a release requested during processing waits until
 * Process unwinds.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {
namespace {

std::vector<Ref<EventSystem>>& EnabledSystems() {
    static std::vector<Ref<EventSystem>> list;
    return list;
}

// Tries a and then each of its parents against the whole chain of b, so the first match is the
// deepest shared object. Null when either argument is null or the two sit in separate trees.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->GetParent())
        for (GameObject* y = b; y; y = y->GetParent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

EventSystem::~EventSystem() {
    std::erase_if(EnabledSystems(), [this](const Ref<EventSystem>& r) { return r.Get() == this || !r; });
}

EventSystem* EventSystem::Current() {
    auto& list = EnabledSystems();
    std::erase_if(list, [](const Ref<EventSystem>& r) { return !r; });
    return list.empty() ? nullptr : list.back().Get();
}

void EventSystem::OnEnable() {
    EnabledSystems().emplace_back(this);
    if (Scene* scene = GetScene()) hookId_ = scene->AddFrameHook(FramePhase::Input, [this] { Process(); }, Life());
}

void EventSystem::OnDisable() {
    std::erase_if(EnabledSystems(), [this](const Ref<EventSystem>& r) { return r.Get() == this || !r; });
    if (Scene* scene = GetScene(); scene && hookId_) scene->RemoveFrameHook(hookId_);
    hookId_ = 0;
    // Releasing here would move the records into a local map that dies on return, while Process
    // and its helpers still hold a reference to one of them.
    if (processing_) releasePending_ = true;  // a handler disabled us: the records are in use
    else ReleaseAllPointers();
}

void EventSystem::ReleaseAllPointers() {
    std::map<int, PointerEventData> held;
    // The records leave pointers_ before any handler runs, so a handler that queries or disables
    // the system finds no held pointers and cannot disturb this loop.
    held.swap(pointers_);
    for (auto& [id, data] : held) {
        (void)id;
        if (data.pointerPress) ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, [](auto& h, auto& d) { h.OnPointerUp(d); });
        if (data.dragging && data.pointerDrag)
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, [](auto& h, auto& d) { h.OnEndDrag(d); });
        HandlePointerExitAndEnter(data, nullptr);
    }
}

// Collects the graphics afresh instead of reusing frameGraphics_, so it works outside Process at
// the price of a full scene walk per call.
void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    Scene* scene = GetScene();
    if (!scene) return;
    Canvas::UpdateCanvases(*scene);
    const auto graphics = CanvasGraphics::Collect(*scene);
    CanvasGraphics::Raycast(graphics, screenPoint, out);
}

// Answers from the stored record without a new raycast; an unknown finger id gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && static_cast<bool>(it->second.pointerEnter);
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    Scene* scene = GetScene();
    if (!scene || !IsActiveAndEnabled()) return;
    // With no touches but records left over, processing goes on so that the sweep at the end can
    // drop them.
    if (Input::TouchCount() == 0 && pointers_.empty()) return;
    Ref<EventSystem> self(this);
    Canvas::UpdateCanvases(*scene);
    frameGraphics_ = CanvasGraphics::Collect(*scene);

    processing_ = true;
    // Runs on every way out of Process, early returns included. If a handler destroyed the system,
    // the reference is empty and no member is touched. Both flags are cleared before the release,
    // so a handler that disables the system during it does not postpone a second one.
    struct Unwind {
        EventSystem* es;
        Ref<EventSystem> self;
        ~Unwind() {
            if (!self) return;
            es->processing_ = false;
            if (es->releasePending_) {
                es->releasePending_ = false;
                es->ReleaseAllPointers();
            }
        }
    } unwind{this, self};

    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& t : touches) {
        if (!self || !IsActiveAndEnabled()) return;
        const bool pressed = t.phase == TouchPhase::Began;
        const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
        auto found = pointers_.find(t.fingerId);
        if (found == pointers_.end()) {
            if (!pressed) continue;  // a touch that began while the system was off
            found = pointers_.emplace(t.fingerId, PointerEventData{}).first;
        }
        // Map entries stay in place when others are added or erased, so this reference lasts until
        // this finger's own record is removed.
        PointerEventData& data = found->second;
        data.pointerId = t.fingerId;
        // A new press has no earlier position to compare with. A move from (100, 200) to (104,
        // 197) gives (4, -3).
        data.delta = pressed ? Vector2{} : t.position - data.position;
        data.position = t.position;
        CanvasGraphics::Raycast(frameGraphics_, t.position, hits_);
        data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();

        ProcessPress(data, pressed, released, t.phase == TouchPhase::Cancelled);
        // With a release pending, the record must stay in the map so that the unwind guard can
        // still send its remaining events.
        if (!self || releasePending_) return;
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        } else {
            pointers_.erase(t.fingerId);
        }
    }
    // Pointers whose touch is gone without an end (input reset): drop them.
    std::erase_if(pointers_, [](const auto& kv) { return Input::FindTouch(kv.first) == nullptr; });
}

// A touch has a single phase, so at most one of pressed and released is set; a touch that is
// merely held passes through unchanged.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool cancelled) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        if (data.pointerEnter.Get() != over) HandlePointerExitAndEnter(data, over);
        over = data.pointerCurrentRaycast.gameObject.Get();  // a handler may have destroyed it
        GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, [](auto& h, auto& d) { h.OnPointerDown(d); });
        over = data.pointerCurrentRaycast.gameObject.Get();
        // Without this fallback, an object that handles only clicks would leave pointerPress empty
        // and fail the click test on release.
        if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        data.clickCount = 1;
        data.clickTime = Time::UnscaledTime();
        data.pointerPress = press;
        data.rawPointerPress = over;
        // Only remembered here; ProcessDrag decides later whether a drag really starts.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (data.pointerDrag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(), data,
                                                                   [](auto& h, auto& d) { h.OnInitializePotentialDrag(d); });
    }
    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, [](auto& h, auto& d) { h.OnPointerUp(d); });
        // Read again because the up handler may have destroyed the object.
        over = data.pointerCurrentRaycast.gameObject.Get();
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // The click handler is looked up from where the touch ended and must be the very object
        // that took the press. If a child took the down event and only its parent handles clicks,
        // the two differ and no click is sent.
        if (!cancelled && data.eligibleForClick && data.pointerPress && data.pointerPress.Get() == clickHandler)
            ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, data, [](auto& h, auto& d) { h.OnPointerClick(d); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        // The press fields are already cleared here, but dragging and pointerDrag are reset only
        // after the call, so an end-drag handler still sees them set.
        if (data.pointerDrag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, [](auto& h, auto& d) { h.OnEndDrag(d); });
        data.dragging = false;
        data.pointerDrag.Reset();
        HandlePointerExitAndEnter(data, nullptr);  // a lifted finger is over nothing
    }
}

// Runs even when the finger is still, since the object under it can change without the finger
// moving.
void EventSystem::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        const Vector2 d = data.position - data.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squared lengths. With a threshold of 10, an offset of (6, 7) gives 85 and
        // waits, while (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold && d.x * d.x + d.y * d.y < threshold * threshold) return;
        // The flag is set after the call, so begin-drag handlers still see dragging as false.
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), data, [](auto& h, auto& d) { h.OnBeginDrag(d); });
        data.dragging = true;
    }
    // When one object holds both the press and the drag, its press is kept, and a click can still
    // follow on release.
    if (data.pointerPress && data.pointerPress.Get() != data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, [](auto& h, auto& d) { h.OnPointerUp(d); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, [](auto& h, auto& d) { h.OnDrag(d); });
}

// Moves the pointer from the object in pointerEnter to newEnter, sending events only to the parts
// of the two parent chains that differ. Going from child A to child B of the same parent P exits A
// and enters B, and P hears nothing. A null newEnter exits everything hovered.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    auto exitAll = [&] {
        // Works on a copy and empties the record first, so the handlers already see nothing
        // hovered.
        auto hovered = data.hovered;
        data.hovered.clear();
        for (auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), data, [](auto& x, auto& d) { x.OnPointerExit(d); });
    };
    if (!newEnter || !data.pointerEnter) {
        exitAll();
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    // Exit handlers below may destroy the new object, so it is held by a reference and checked
    // again before entering.
    Ref<GameObject> target(newEnter);
    GameObject* common = FindCommonRoot(data.pointerEnter.Get(), newEnter);
    // Exit from the old object up to (not including) the common parent.
    std::vector<Ref<GameObject>> leaving;
    // The chain is gathered before any handler runs, because a handler may change parents along
    // the way.
    for (GameObject* o = data.pointerEnter.Get(); o && o != common; o = o->GetParent()) leaving.emplace_back(o);
    for (auto& o : leaving) {
        ExecuteEvents::Execute<IPointerExitHandler>(o.Get(), data, [](auto& x, auto& d) { x.OnPointerExit(d); });
        std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return h == o || !h; });
    }
    if (!target) {
        data.pointerEnter.Reset();
        return;
    }
    // Set before the enter events, so a handler asking whether the pointer is over the UI gets the
    // new state.
    data.pointerEnter = target;
    std::vector<Ref<GameObject>> entering;
    for (GameObject* o = target.Get(); o && o != common; o = o->GetParent()) entering.emplace_back(o);
    for (auto& o : entering) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o.Get(), data, [](auto& x, auto& d) { x.OnPointerEnter(d); });
        // An object destroyed by its own enter handler is not recorded, as there is nothing left
        // to exit.
        if (o) data.hovered.push_back(o);
    }
}

}  // namespace engine
