#pragma once
// What the render system draws. Each frame it walks the scene's active objects in hierarchy order
// and takes every enabled component that is an IRenderable: the world renderers (sprites, world
// text) and the UI canvases of the ui service. For each camera, in depth order, it keeps the
// items that camera draws, sorts them (sorting layer, then sorting order, then farther first,
// then hierarchy order; sorting groups keep their members together, see SortingGroup.h) and
// calls Render on each. Items drawn by no camera but marked as overlay come last, over all.
#include "engine/core/Component.h"

namespace engine {

class Camera;
class RenderContext;

class IRenderable {
public:
    virtual ~IRenderable() = default;
    // Position of its sorting layer (SortingLayer::GetLayerValue) and its order in that layer.
    virtual int SortingLayerValue() const = 0;
    virtual int SortingOrder() const = 0;
    // Whether `camera` draws it; `camera` is nullptr for the overlay pass after every camera.
    virtual bool IsDrawnBy(const Camera* camera) const = 0;
    // Whether it sorts inside the sorting groups above it (world renderers do, canvases do not).
    virtual bool JoinsSortingGroups() const { return true; }
    // Draws through the context (its camera and backend). Must not change the scene tree.
    virtual void Render(RenderContext& context) = 0;
};

}  // namespace engine
