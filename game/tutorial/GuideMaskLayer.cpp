/*
 * Moves the mask object's own canvas into the sorting layer that suits the mask kind; SetLayer()
 * looks the canvas up itself when Awake() has not yet stored one.
 */
#include "tutorial/GuideMaskLayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

void GuideMaskLayer::Awake() { _canvas = GetGameObject()->GetComponent<engine::Canvas>(); }

void GuideMaskLayer::SetLayer(GuideMaskController::EMaskType maskType) {
    if (!_canvas.Get()) _canvas = GetGameObject()->GetComponent<engine::Canvas>();
    engine::Canvas* canvas = _canvas.Get();
    if (!canvas) return;
    canvas->overrideSorting = true;
    canvas->sortingLayerName = maskType == GuideMaskController::EMaskType::Obj3D ? "UI_Bottom" : "UI_Top";
    canvas->sortingOrder = kSortingOrder;
}
