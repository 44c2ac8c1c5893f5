/*
 * Keeps a control's look in step with its pointer and interactable flags. The pointer handlers and
 * SetInteractable store a flag and then call EvaluateAndTransition, which works the state out
 * afresh and pushes it to targetGraphic, so no earlier state is stored or compared. The pointer
 * flags are recorded even while interaction is forbidden; CurrentSelectionState hides them behind
 * Disabled until it is allowed again.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { EvaluateAndTransition(); }

void Selectable::OnDisable() {
    // Both flags are dropped so that a control disabled in the middle of a touch does not come
    // back pressed or highlighted when it is enabled again.
    pointerInside_ = pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::RemapReferences(const CloneContext& ctx) { targetGraphic = ctx.Map(targetGraphic); }

void Selectable::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Pressed needs both flags: sliding off a held control shows Normal, and sliding back shows
    // Pressed again, because pointerDown_ lasts until the pointer goes up.
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    // IsInteractable is false for an inactive component, so CurrentSelectionState would report
    // Disabled here; an inactive control is given its normal look instead.
    const SelectionState state = IsActiveAndEnabled() ? CurrentSelectionState() : SelectionState::Normal;
    switch (transition) {
    case Transition::None: break;
    case Transition::ColorTint: {
        Color c = colors.normalColor;
        if (state == SelectionState::Highlighted) c = colors.highlightedColor;
        else if (state == SelectionState::Pressed) c = colors.pressedColor;
        else if (state == SelectionState::Disabled) c = colors.disabledColor;
        g->SetTint(c * colors.colorMultiplier);
        break;
    }
    case Transition::SpriteSwap:
        if (auto* image = dynamic_cast<Image*>(g)) {
            // Stays null for Normal and for a state without a sprite, which replaces the override
            // left by the state before.
            std::shared_ptr<Sprite> s;
            if (state == SelectionState::Highlighted) s = spriteState.highlightedSprite;
            else if (state == SelectionState::Pressed) s = spriteState.pressedSprite;
            else if (state == SelectionState::Disabled) s = spriteState.disabledSprite;
            image->SetOverrideSprite(std::move(s));
        }
        break;
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition();
}

}  // namespace engine
