/*
 * Answers questions about an object by walking from it up through its parents: which canvas it
 * belongs to, whether a touch gets past the filters, and what the canvas groups add up to.
 * Disabled components do not count on any of these walks. A graphic's Raycast reaches canvas
 * groups through the filter interface.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const {
    for (GameObject* o = GetGameObject(); o; o = o->GetParent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!IsActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (GameObject* o = GetGameObject(); o; o = o->GetParent()) {
        bool stopAfterThis = false;
        for (auto& comp : o->Components()) {
            Component* c = comp.get();
            if (c->IsDestroying() || !c->Enabled()) continue;
            // Only sets a flag, so the remaining filters on the canvas's own object are still
            // asked before the walk ends.
            if (auto* canvas = detail::ComponentAs<Canvas>(c); canvas && canvas->overrideSorting) stopAfterThis = true;
            auto* filter = detail::ComponentAs<ICanvasRaycastFilter>(c);
            if (!filter) continue;
            if (auto* group = detail::ComponentAs<CanvasGroup>(c)) {
                // Once a group ignores its parents, later groups are skipped, but other kinds of
                // filter higher up still apply. The ignoring group itself is still asked below.
                if (ignoreParentGroups) continue;
                if (group->ignoreParentGroups) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        if (stopAfterThis) break;
    }
    return true;
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    for (const GameObject* o = object; o; o = o->GetParent()) {
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            alpha *= g->Alpha();
            // An alpha of 0.5 under a group of 0.4 that ignores its parents gives 0.2, whatever
            // lies higher.
            if (g->ignoreParentGroups) return alpha;
        }
    }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->GetParent()) {
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            // Tested before ignoreParentGroups, so a locked group blocks interaction even when it
            // ignores the groups above it.
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    return RectTransformUtility::RectangleContainsScreenPoint(dynamic_cast<RectTransform*>(GetTransform()), screenPoint,
                                                              eventCamera);
}

}  // namespace engine
