#pragma once
// The base of the controls a touch can operate (buttons, toggles, sliders): the interactable
// flag, the visual state (normal, highlighted while the pointer is over it, pressed while it is
// held on it, disabled) and its transition on the target graphic: a colour tint or a sprite swap.
// A selectable is interactable when its flag is on and no canvas group above forbids it. It takes
// pointer events even when not interactable (so they do not reach controls behind it); it only
// does nothing with them.
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/EventData.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
        Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
        Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
        float colorMultiplier = 1.0f;
    };
    struct SpriteState {
        std::shared_ptr<Sprite> highlightedSprite, pressedSprite, disabledSprite;
    };

    Selectable() = default;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    // The graphic the transition acts on (an Image for sprite swaps). Set on Awake to the graphic
    // on the same object when left empty.
    Ref<Graphic> targetGraphic;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // The flag and every canvas group above allow interaction, and the component is active.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void RemapReferences(const CloneContext& ctx) override;

protected:
    Selectable(const Selectable&) = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Canvas groups may change at any time: the state is looked at again every frame.
    void LateUpdate() override { EvaluateAndTransition(); }
    void EvaluateAndTransition();

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine
