/*
 * Rebuilds layout from the leaves up, so each object is sized from children that are already
 * final. On one object the fitters run before the groups. A fitter asks LayoutUtility for the
 * largest size among the object's enabled layout elements, which may include a group measuring
 * those children.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class F>
float MaxOver(const RectTransform& rect, F value) {
    float best = 0.0f;
    GameObject* go = rect.GetGameObject();
    if (!go) return best;
    // The search starts at 0, so negative sizes are ignored. An image preferring 64 beside a group
    // preferring 200 yields 200.
    for (auto& c : go->Components()) {
        if (c->IsDestroying() || !c->Enabled()) continue;
        if (auto* e = detail::ComponentAs<const ILayoutElement>(c.get())) best = std::max(best, value(*e));
    }
    return best;
}

void Rebuild(GameObject* go) {
    // An inactive object ends the descent, leaving its whole subtree as it was.
    if (!go->ActiveInHierarchy()) return;
    for (int i = 0; i < go->ChildCount(); ++i) Rebuild(go->GetChild(i));
    for (auto* f : go->GetComponents<ContentSizeFitter>())
        if (f->Enabled()) f->SetLayout();
    // Groups last: they align their children inside the rectangle the fitters just sized.
    for (auto* g : go->GetComponents<LayoutGroup>())
        if (g->Enabled()) g->SetLayout();
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return MaxOver(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return MaxOver(rect, [axis](const ILayoutElement& e) {
        // The preferred size is at least the minimum: a minimum of 80 with a preference of 50
        // gives 80.
        return axis == 0 ? std::max(e.MinWidth(), e.PreferredWidth()) : std::max(e.MinHeight(), e.PreferredHeight());
    });
}

void ContentSizeFitter::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (!rt) return;
    auto fit = [&](FitMode mode, int axis) {
        if (mode == FitMode::Unconstrained) return;
        const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                    : LayoutUtility::GetPreferredSize(*rt, axis);
        rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    };
    // Width goes first, so an element whose height depends on its width is measured at the new
    // width.
    fit(horizontalFit, 0);
    fit(verticalFit, 1);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root && root->GetGameObject()) Rebuild(root->GetGameObject());
}

}  // namespace engine
