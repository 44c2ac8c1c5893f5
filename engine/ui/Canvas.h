#pragma once
// A canvas: the root of a UI tree (or a nested canvas inside one). A root canvas covers the screen:
// every frame its rect transform is sized to the screen in canvas units (screen pixels divided by
// the scale factor) and placed so that its rectangle fills the view of its camera
// (ScreenSpaceCamera) or the screen's pixel space (ScreenSpaceOverlay, where world units are
// screen pixels). WorldSpace canvases stay where they are put.
//
// Drawing and touch order: canvases are ordered by sorting layer, then sorting order, then their
// place in the scene's hierarchy; within a canvas, later siblings are on top. A nested canvas takes
// its own place in that order only with overrideSorting; otherwise it is part of its parent's.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderable.h"

namespace engine {

class Camera;
class RectTransform;
class Scene;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component, public IRenderable {
public:
    Canvas() = default;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera of ScreenSpaceCamera and WorldSpace canvases. A ScreenSpaceCamera canvas without
    // one behaves as an overlay.
    Ref<Camera> worldCamera;
    // World distance in front of the camera at which a ScreenSpaceCamera canvas stands.
    float planeDistance = 100.0f;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Canvas units per screen pixel inverse: a root canvas is Screen / ScaleFactor units big.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) {
        if (f > 0.0f) scaleFactor_ = f;
    }

    bool IsRootCanvas() const;
    // The outermost canvas above (or this one).
    Canvas* RootCanvas() const;
    // The canvas whose sorting applies to this one's contents: itself when it is a root or
    // overrides sorting, else its parent canvas's.
    const Canvas* SortingCanvas() const;
    // The camera through which screen points map onto this canvas; nullptr for overlays.
    Camera* EventCamera() const;
    RectTransform* GetRectTransform() const;

    // Sizes and places a root canvas over the screen now (its canvas scaler first).
    void PlaceOnScreen();

    // Brings every canvas of the scene up to date: root canvases placed, every rect transform
    // synced, content-size fitters applied. Input and drawing call it before they use the UI.
    static void UpdateCanvases(Scene& scene);

    // Drawing (the render system): a root canvas, or a nested one that overrides sorting, draws
    // its graphics in hierarchy order, clipped by rect masks and faded by canvas groups. Root
    // canvases are brought up to date once per frame when they draw, after the frame's updates.
    int SortingLayerValue() const override;
    int SortingOrder() const override;
    bool IsDrawnBy(const Camera* camera) const override;
    bool JoinsSortingGroups() const override { return false; }
    void Render(RenderContext& context) override;

    std::string TypeName() const override { return "Canvas"; }
    ENGINE_CLONEABLE(Canvas)
    void RemapReferences(const CloneContext& ctx) override;

protected:
    Canvas(const Canvas&) = default;
    void OnEnable() override;

private:
    void DrawTree(GameObject* go, RenderContext& context, float alpha, bool isRoot);

    float scaleFactor_ = 1.0f;
    uint64_t drawnFrame_ = 0;  // frame in which this root canvas was last laid out for drawing
};

}  // namespace engine
