#pragma once
// Screens that measure their own layout when first shown (the menu's bottom bar, the map's scale)
// may be shown before the frame's canvas pass has placed the canvases for the window; this places
// the Bottom canvas and its subtree now, so rectangles read right away have their laid-out sizes.
// Returns the Bottom canvas's rect transform (nullptr when there is none).
namespace engine {
class RectTransform;
}

engine::RectTransform* PlaceBottomCanvasNow();
