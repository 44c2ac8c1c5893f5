#pragma once
// A slider: a value between minValue and maxValue shown by a fill rectangle (its anchors span the
// part of its parent up to the value) and a handle (anchored at the value). A touch on it or a drag
// along it sets the value from the touch's place in the handle's (or else the fill's) parent.
// onValueChanged is raised when the value changes, by touch or by SetValue.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    Slider() = default;

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;

    float Value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers).
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    UIEvent<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }

    std::string TypeName() const override { return "Slider"; }
    ENGINE_CLONEABLE(Slider)
    void RemapReferences(const CloneContext& ctx) override;

protected:
    Slider(const Slider&) = default;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);

    float value_ = 0.0f;
    UIEvent<float> onValueChanged_;
};

}  // namespace engine
