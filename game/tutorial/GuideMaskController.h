#pragma once
// The tutorial mask's hole: a component on the mask's graphic that drives the graphic's mask
// material ("_Center" in the mask parent's local space, "_Radius", "_RectangleSize"). The circle
// and rectangle materials are assets named by the template ("Mat_Circle", "Mat_Rectangle"); each
// mask works on its own copies.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class TemplateFields;
class Transform;
}  // namespace engine
class GuideMaskLayer;

class GuideMaskController : public engine::Component {
public:
    enum class EHoleType { Circle = 0, Rectangle = 1 };
    enum class EMaskType { Obj3D = 0, UI = 1, Full_Scene = 2, Empty = 3 };
    enum class ERaycastType { LightValid = 0, OnlyBG = 1 };

    static constexpr const char* _Radius = "_Radius";
    static constexpr float MaxSlider = 3000.0f;  // a radius that darkens nothing

    GuideMaskController() = default;

    std::shared_ptr<engine::Material> Mat_Circle;
    std::shared_ptr<engine::Material> Mat_Rectangle;

    // The graphic, the layer and the parent of this object, and the two cameras.
    void Init(engine::Camera* sceneCamera, engine::Camera* uiCamera);
    // The graphic's material.
    engine::Material* curMaterial() const;
    void ShowGuideMask(EMaskType maskType, engine::Transform* target);
    void ShowGuideMask(EMaskType maskType, engine::Vector3 position);
    void UpdateShow3D();
    void UpdateShowUI();
    void UpdateShow(engine::Vector2 center);
    void FullCircle();
    void ClearCircle();
    void SetMat();
    void SetMatSize(engine::Vector2 size);

    EHoleType HoleType() const { return _holeType; }
    EMaskType MaskType() const { return _maskType; }
    ERaycastType RaycastType() const { return _raycastType; }

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "GuideMaskController"; }
    ENGINE_CLONEABLE(GuideMaskController)

    // A mask material by asset name (Persistent), nullptr when missing (logged by the library).
    static std::shared_ptr<engine::Material> LoadMaterial(const std::string& name);

protected:
    GuideMaskController(const GuideMaskController&) = default;

private:

    std::string _circleName;
    std::string _rectangleName;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Image> _maskGraphic;
    engine::Ref<engine::RectTransform> _maskParent;
    engine::Ref<engine::Camera> _sceneCamera;
    engine::Ref<engine::Camera> _uiCamera;
    EHoleType _holeType = EHoleType::Circle;
    EMaskType _maskType = EMaskType::Empty;
    ERaycastType _raycastType = ERaycastType::OnlyBG;
    engine::Ref<GuideMaskLayer> _maskLayer;
};
