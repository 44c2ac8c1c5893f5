#pragma once
// The UI event system: once per frame, in the scene's input phase, it raycasts every touch
// against the canvases (topmost graphic first) and sends pointer events to the components under
// it, the way touch screens behave:
//   - a touch going down: enter events to the hit object and its parents, then a down event to the
//     nearest object handling it (or, when none does, the press goes to the nearest click
//     handler); the nearest drag handler is remembered and told of a potential drag;
//   - while held: enter and exit follow the finger; once it has moved more than
//     pixelDragThreshold pixels from where it went down, the drag begins (the pressed object, if
//     it is not the drag handler, gets its up event and will not be clicked);
//   - a touch going up: an up event to the pressed object; a click when the touch ends over the
//     same click handler it went down on; then end-drag and exit events. A cancelled touch gets the
//     up, end-drag and exit events but never a click.
// Handlers may destroy or deactivate anything; every object is held by a checked reference.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

class EventSystem : public Component {
public:
    EventSystem() = default;
    ~EventSystem() override;

    // The enabled event system of the run (the most recently enabled one), or nullptr.
    static EventSystem* Current();

    int pixelDragThreshold = 10;

    // Everything a touch at the screen point would hit, topmost first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);
    // True while the pointer (a touch's finger id) is over a UI object that takes touches.
    bool IsPointerOverGameObject(int pointerId = 0) const;
    // The pointer's state after this frame's processing, or nullptr when it is not down.
    const PointerEventData* GetPointerData(int pointerId) const;

    // Runs this frame's touches (the input-phase hook calls it; tests may call it directly).
    void Process();

    std::string TypeName() const override { return "EventSystem"; }
    ENGINE_CLONEABLE(EventSystem)

protected:
    EventSystem(const EventSystem&) : Component() {}
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool cancelled);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);

    // Ends every pointer held now: up and end-drag events, no clicks.
    void ReleaseAllPointers();

    std::map<int, PointerEventData> pointers_;
    bool processing_ = false;       // inside Process: pointer records are in use
    bool releasePending_ = false;   // disabled while processing: release once Process unwinds
    std::vector<CanvasGraphic> frameGraphics_;
    std::vector<RaycastResult> hits_;
    int hookId_ = 0;
};

}  // namespace engine
