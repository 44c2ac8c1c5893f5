#pragma once
// The main-line guide's backdrop: a component on the backdrop image ("BGMask") that darkens the
// screen outside a round or rectangular hole over the lit control, moves the finger onto it and
// filters touches. The hole's materials are assets named by the template ("Mat_Circle",
// "Mat_Rectangle", the engine's MaskCircle / MaskRectangle); the backdrop works on its own copies.
// "_Center" is the lit control's centre in the top canvas' local space, "_Radius" half the
// larger side (ROUND, NULL), "_RectangleSize" the half sizes (RECTANGLE).
//
// Touch filter (the engine's UI input asks it for every touch on the backdrop): without a lit
// control every touch hits the backdrop; with one, under LightValid and AllValid a touch inside
// the control's rectangle passes through to it and any other hits the backdrop; under OnlyBG
// every touch hits the backdrop.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/GuideLineData.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class RectTransform;
class TemplateFields;
class Transform;
}  // namespace engine

class GuideLineShaderController : public engine::Component, public engine::ICanvasRaycastFilter {
public:
    static constexpr const char* _Radius = "_Radius";
    static constexpr float MaxSlider = 1500.0f;  // a radius that darkens nothing

    GuideLineShaderController() = default;

    std::shared_ptr<engine::Material> Mat_Circle;
    std::shared_ptr<engine::Material> Mat_Rectangle;
    engine::Ref<engine::Image> ImgGuideBG;  // the backdrop image (this object's when not set)

    // Loads the backdrop materials (once, by the screen that binds the backdrop).
    void Init();
    // Lights `target`: keeps it with the hole kind, the finger and the touch rule, takes the
    // rectangle material for RECTANGLE and the circle one otherwise, then UpdateShow.
    void SetShowGuide(engine::RectTransform* target, GuideHoleType holetype, engine::GameObject* finger, GuideRaycastType raycasttype);
    // Places the hole and the finger on the lit control (nothing without one); again every frame.
    void UpdateShow();
    // No lit control; all dark.
    void FullCircle();
    // No lit control; all clear.
    void ClearCircle();
    // The point in `trans`'s local space through the screen camera.
    static engine::Vector2 ScreenToCanvasPos(engine::RectTransform* trans, engine::Vector2 screenPoint);
    engine::Material* curMaterial() const;
    // The top canvas, looked up once.
    engine::RectTransform* canvas();

    engine::RectTransform* Target() const { return Target_.Get(); }
    GuideHoleType HoleType() const { return HoleType_; }
    GuideRaycastType RaycastType() const { return RaycastType_; }

    bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "GuideLineShaderController"; }
    ENGINE_CLONEABLE(GuideLineShaderController)

protected:
    GuideLineShaderController(const GuideLineShaderController&) = default;
    // Follows the lit control every frame.
    void LateUpdate() override;

private:
    void SetMat();
    engine::Image* Image();

    std::string _circleName;
    std::string _rectangleName;
    engine::Ref<engine::RectTransform> Target_;
    engine::Ref<engine::GameObject> Finger_;
    engine::Ref<engine::RectTransform> _canvas;
    GuideHoleType HoleType_ = GuideHoleType::ROUND;
    GuideRaycastType RaycastType_ = GuideRaycastType::LightValid;
    engine::Vector2 _radius{};         // ROUND / NULL: (radius, 0)
    engine::Vector2 _RectangleSize{};  // RECTANGLE: half width, half height
};
