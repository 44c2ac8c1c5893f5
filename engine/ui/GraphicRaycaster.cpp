/*
 * Builds the list of graphics in drawing order and tests screen points against it. Collect walks
 * the scene from its roots, noting each graphic's canvas and combined group alpha, then sorts the
 * result by sorting canvas. Raycast reads that list from the back, so the topmost hit comes first.
 * One collected list can serve many points, but it holds plain pointers to graphics and canvases
 * and does not follow later scene changes.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"

namespace engine {
namespace {

struct Walk {
    std::vector<CanvasGraphic>& out;
    std::vector<const Canvas*> sortingOrderSeen;  // sorting canvases in the order first met

    // Canvas and alpha are passed by value, so what one object changes reaches its children but
    // not its siblings. An inactive object cuts off its whole subtree.
    void Visit(GameObject* go, Canvas* canvas, float alpha) {
        if (!go->ActiveSelf()) return;
        if (auto* c = go->GetComponent<Canvas>(); c && c->Enabled()) {
            canvas = c;
            const Canvas* s = c->SortingCanvas();
            if (std::find(sortingOrderSeen.begin(), sortingOrderSeen.end(), s) == sortingOrderSeen.end())
                sortingOrderSeen.push_back(s);
        }
        for (auto* g : go->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            // Under an inherited 0.5, a group of 0.8 gives 0.4, or 0.8 when it ignores its
            // parents.
            alpha = g->ignoreParentGroups ? g->Alpha() : alpha * g->Alpha();
        }
        if (canvas)
            for (auto& comp : go->Components())
                if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->Enabled() && !g->IsDestroying())
                    out.push_back({g, canvas, canvas->SortingCanvas(), alpha});
        for (int i = 0; i < go->ChildCount(); ++i) Visit(go->GetChild(i), canvas, alpha);
    }
};

}  // namespace

std::vector<CanvasGraphic> CanvasGraphics::Collect(Scene& scene) {
    std::vector<CanvasGraphic> out;
    Walk walk{out, {}};
    for (GameObject* root : scene.Roots()) walk.Visit(root, nullptr, 1.0f);
    // Keys are worked out once per sorting canvas, not per comparison.
    // Cameras draw in depth order and overlays after them all, as the render system does.
    using Key = std::tuple<int, float, int, int, std::size_t>;
    std::vector<Key> canvasKeys;
    for (std::size_t i = 0; i < walk.sortingOrderSeen.size(); ++i) {
        const Canvas* s = walk.sortingOrderSeen[i];
        const Camera* cam = s->RootCanvas()->EventCamera();
        // Compared field by field: canvases with a camera first, then depth, layer and order. The
        // index breaks ties, so graphics of two canvases with equal settings never interleave.
        canvasKeys.emplace_back(cam ? 0 : 1, cam ? cam->Depth() : 0.0f, SortingLayer::GetLayerValue(s->sortingLayerName),
                                s->sortingOrder, i);
    }
    std::vector<std::pair<Key, CanvasGraphic>> keyed;
    keyed.reserve(out.size());
    for (const CanvasGraphic& g : out) {
        const auto i = static_cast<std::size_t>(
            std::find(walk.sortingOrderSeen.begin(), walk.sortingOrderSeen.end(), g.sorting) - walk.sortingOrderSeen.begin());
        keyed.emplace_back(canvasKeys[i], g);
    }
    // Graphics of one sorting canvas have equal keys, and the stable sort keeps them in hierarchy
    // order, parents before children.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
    return out;
}

void CanvasGraphics::Raycast(const std::vector<CanvasGraphic>& graphics, Vector2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget) continue;
        // The raycaster must be on the graphic's nearest canvas: a nested enabled canvas without
        // one takes no touches, even when an outer canvas has one.
        auto* raycaster = it->canvas->GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->Enabled()) continue;
        const Camera* cam = it->canvas->EventCamera();
        if (!RectTransformUtility::RectangleContainsScreenPoint(g->GetRectTransform(), screenPoint, cam)) continue;
        if (!g->Raycast(screenPoint, cam)) continue;
        RaycastResult r;
        r.gameObject = g->GetGameObject();
        r.graphic = g;
        r.screenPosition = screenPoint;
        // Counts the hits already stored, so the topmost gets 0.
        r.index = static_cast<int>(out.size());
        out.push_back(r);
    }
}

}  // namespace engine
