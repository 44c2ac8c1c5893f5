#pragma once
// Fades and locks a subtree: its alpha multiplies the alpha of every graphic below; a group that
// is not interactable makes every selectable below it non-interactable; a group that does not
// block raycasts lets touches pass through every graphic below. Groups above combine unless
// ignoreParentGroups is set.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

class CanvasGroup : public Component, public ICanvasRaycastFilter {
public:
    CanvasGroup() = default;

    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float Alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }

    bool IsRaycastLocationValid(Vector2, const Camera*) const override { return blocksRaycasts; }

    // The combined alpha of the groups on `object` and above it.
    static float EffectiveAlpha(const GameObject* object);
    // False when an enabled group on `object` or above it is not interactable.
    static bool AllowsInteraction(const GameObject* object);

    std::string TypeName() const override { return "CanvasGroup"; }
    ENGINE_CLONEABLE(CanvasGroup)

protected:
    CanvasGroup(const CanvasGroup&) = default;

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
