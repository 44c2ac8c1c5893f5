/*
 * Lays root canvases out over the screen or their camera's view and draws their trees.
 * UpdateCanvases does the layout for a whole scene, Render for the root of the canvas being drawn;
 * both place the root first, then sync its rect transforms, then rebuild the layout. Nested
 * canvases take camera and placement from the root, found by climbing the parents past disabled
 * canvases. DrawTree then walks down the hierarchy, carrying the group alpha along.
 */
#include "engine/ui/Canvas.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The nearest enabled canvas strictly above `go`.
Canvas* CanvasAbove(const GameObject* go) {
    for (GameObject* p = go ? go->GetParent() : nullptr; p; p = p->GetParent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

// A disabled canvas does not end the descent, so an enabled one below it can still count as a
// root.
void CollectRootCanvases(GameObject* go, std::vector<Canvas*>& out) {
    if (!go->ActiveInHierarchy()) return;
    if (auto* c = go->GetComponent<Canvas>(); c && c->Enabled()) {
        out.push_back(c);
        return;  // canvases below are nested
    }
    for (int i = 0; i < go->ChildCount(); ++i) CollectRootCanvases(go->GetChild(i), out);
}

}  // namespace

bool Canvas::IsRootCanvas() const { return CanvasAbove(GetGameObject()) == nullptr; }

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Canvas* c = CanvasAbove(GetGameObject()); c; c = CanvasAbove(c->GetGameObject())) root = c;
    return root;
}

// Climbs until a canvas overrides sorting or has none above it. If C sits in B, which overrides,
// and B in A, then C sorts as B and never reaches A.
const Canvas* Canvas::SortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        Canvas* above = CanvasAbove(c->GetGameObject());
        if (!above) break;
        c = above;
    }
    return c;
}

// The root's mode and camera decide; those set on a nested canvas have no say here.
Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* cam = root->worldCamera.Get();
    return cam && cam->GetGameObject() ? cam : nullptr;
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

void Canvas::OnEnable() {
    // A canvas without a rect transform is left for the next layout pass, where PlaceOnScreen adds
    // one.
    if (GetRectTransform() && IsRootCanvas()) PlaceOnScreen();
}

void Canvas::RemapReferences(const CloneContext& ctx) { worldCamera = ctx.Map(worldCamera); }

void Canvas::PlaceOnScreen() {
    GameObject* go = GetGameObject();
    if (!go || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = GetRectTransform();
    if (!rt) rt = go->AddComponent<RectTransform>();

    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    const float pw = static_cast<float>(cam ? cam->PixelWidth() : Screen::Width());
    const float ph = static_cast<float>(cam ? cam->PixelHeight() : Screen::Height());
    // The scaler goes first because both the size and the world scale below depend on its factor.
    // SetScaleFactor ignores values that are not above 0, so dividing by scale is sound.
    if (auto* scaler = go->GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        SetScaleFactor(scaler->ComputeScaleFactor(pw, ph));
    const float scale = scaleFactor_;

    // The layout is written only when it differs. With both anchors at zero the size delta is the
    // whole size: 1920 x 1080 pixels at scale 2 make 960 x 540 units.
    if (rt->AnchorMin() != Vector2{} || rt->AnchorMax() != Vector2{} || rt->Pivot() != Vector2{0.5f, 0.5f} ||
        rt->SizeDelta() != Vector2{pw / scale, ph / scale})
        rt->SetLayout({}, {}, rt->AnchoredPosition(), {pw / scale, ph / scale}, {0.5f, 0.5f});

    Vector3 position;
    float worldScale = scale;
    if (cam) {
        const Vector3 eye = cam->GetTransform()->Position();
        position = {eye.x, eye.y, eye.z + planeDistance};
        // Canvas units become pixels through scale, then world units through the camera's factor.
        worldScale = scale * cam->WorldUnitsPerPixel();
    } else {
        // The pivot is the centre, so a 1920 x 1080 overlay stands at (960, 540) to cover the
        // pixel space from the origin.
        position = {pw * 0.5f, ph * 0.5f, 0.0f};
    }
    Vector3 parentScale{1, 1, 1};
    if (Transform* parent = rt->GetParent()) parentScale = parent->LossyScale();
    // Cancels the parent's scale: a wanted world scale of 1 under a parent scaled by 2 needs a
    // local 0.5. An axis where the parent's scale is 0 is left undivided.
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    rt->SetLocalScale({div(worldScale, parentScale.x), div(worldScale, parentScale.y), div(worldScale, parentScale.z)});
    rt->SetRotationZ(0.0f);
    rt->SetPosition(position);
}

void Canvas::UpdateCanvases(Scene& scene) {
    std::vector<Canvas*> roots;
    for (GameObject* root : scene.Roots()) CollectRootCanvases(root, roots);
    for (Canvas* c : roots) {
        c->PlaceOnScreen();
        if (RectTransform* rt = c->GetRectTransform()) {
            rt->SyncTree();
            LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
        }
    }
}

int Canvas::SortingLayerValue() const { return SortingLayer::GetLayerValue(SortingCanvas()->sortingLayerName); }

int Canvas::SortingOrder() const { return SortingCanvas()->sortingOrder; }

bool Canvas::IsDrawnBy(const Camera* camera) const {
    if (SortingCanvas() != this) return false;  // drawn by the canvas whose sorting it shares
    const Canvas* root = RootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) {
        // With no camera set, a world-space canvas shows in whichever cameras draw its layer.
        const Camera* cam = root->worldCamera.Get();
        if (cam) return camera == cam;
        return camera && GetGameObject() && camera->DrawsLayer(GetGameObject()->Layer());
    }
    // Overlays have no event camera, so they match the pass made with a null camera.
    return camera == root->EventCamera();
}

void Canvas::Render(RenderContext& context) {
    // Layout as it stands now, after the frame's updates (once per root canvas and frame).
    Canvas* root = RootCanvas();
    // Whichever canvas of the tree renders first lays out the root, and the frame stamp spares the
    // others. Zero is also the stamp's initial value, so in frame 0 the layout runs on each call.
    if (root->drawnFrame_ != Time::FrameCount() || root->drawnFrame_ == 0) {
        root->PlaceOnScreen();
        if (RectTransform* rt = root->GetRectTransform()) {
            rt->SyncTree();
            LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
        }
        root->drawnFrame_ = Time::FrameCount();
    }
    float alpha = 1.0f;
    // A nested canvas starts its own walk and would miss the groups above it. The lookup begins at
    // the parent because DrawTree applies this object's own groups itself.
    if (this != root) alpha = CanvasGroup::EffectiveAlpha(GetGameObject()->GetParent());
    DrawTree(GetGameObject(), context, alpha, true);
}

void Canvas::DrawTree(GameObject* go, RenderContext& context, float alpha, bool isRoot) {
    if (!go->ActiveSelf() || go->IsDestroying()) return;
    // The starting object is exempt from this test; otherwise an overriding canvas would skip
    // itself.
    if (!isRoot)
        if (auto* c = go->GetComponent<Canvas>(); c && c->Enabled() && c->overrideSorting) return;  // draws itself
    for (auto* g : go->GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        // Under an inherited 0.5, a group of 0.8 yields 0.4, or 0.8 when it ignores its parents.
        alpha = g->ignoreParentGroups ? g->Alpha() : alpha * g->Alpha();
    }
    if (alpha <= 0.0f) return;
    for (auto& comp : go->Components()) {
        auto* g = dynamic_cast<Graphic*>(comp.get());
        if (!g || !g->Enabled() || g->IsDestroying() || !g->DrawsSomething()) continue;
        Color c = g->DrawColor();
        c.a *= alpha;
        if (c.a <= 0.0f) continue;
        g->Draw(context, c);
    }
    // The clip is pushed after this object's own graphics, so it limits the children alone. Push
    // and pop share one condition and must stay paired, or the clip would leak into later
    // siblings.
    RectMask2D* mask = nullptr;
    for (auto* m : go->GetComponents<RectMask2D>())
        if (m->Enabled()) mask = m;
    auto* rt = dynamic_cast<RectTransform*>(go->GetTransform());
    if (mask && rt) context.PushClip(rt, rt->GetRect());
    for (int i = 0; i < go->ChildCount(); ++i) DrawTree(go->GetChild(i), context, alpha, false);
    if (mask && rt) context.PopClip();
}

}  // namespace engine
