/*
 * Darkens the screen through a mask image and cuts a hole at a target or a given position. Init
 * must run after ReadFields and before the first ShowGuideMask, since it finds the image, the
 * parent and the materials that the other methods use. ShowGuideMask stores the request, sets the
 * layer and picks an update by mask type; the updates convert the target into the parent's local
 * space and end in UpdateShow, which writes to the material. Each call places the hole once.
 */
#include "tutorial/GuideMaskController.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "resources/ABSourcePath.h"
#include "resources/ResourceManager.h"
#include "tutorial/GuideMaskLayer.h"

namespace {
// UpdateShow applies these fixed sizes whatever the target's size; SetMatSize can replace them
// until the next UpdateShow.
constexpr engine::Vector4 kHoleRect{800.0f, 800.0f, 0.0f, 0.0f};  // half size of a rectangle hole
constexpr float kHoleRadius = 1000.0f;
}  // namespace

void GuideMaskController::ReadFields(const engine::TemplateFields& fields) {
    _circleName = fields.String("Mat_Circle");
    _rectangleName = fields.String("Mat_Rectangle");
}

// Returns null for an empty name, a missing asset or JSON that does not parse into a material, and
// callers have to cope with that. The guide-line backdrop loads its materials through here as
// well.
std::shared_ptr<engine::Material> GuideMaskController::LoadMaterial(const std::string& name) {
    if (name.empty()) return nullptr;
    auto asset = ABSystem::ResourceManager::Instance().LoadResource<engine::DataAsset>(ABSourcePath::GetMatGreyPath(name), EAllocType::Persistent);
    if (!asset) return nullptr;  // logged by the library
    std::string error;
    auto material = engine::Material::FromJson(name, asset->Data().dump(), &error);
    if (!material) engine::Log::Error(error);
    return material;
}

void GuideMaskController::Init(engine::Camera* sceneCamera, engine::Camera* uiCamera) {
    _maskGraphic = GetGameObject()->GetComponent<engine::Image>();
    _maskLayer = GetGameObject()->GetComponent<GuideMaskLayer>();
    engine::Transform* parent = GetTransform()->GetParent();
    // A parent that is not a RectTransform leaves this null, and UpdateShowUI then does nothing.
    _maskParent = parent ? dynamic_cast<engine::RectTransform*>(parent) : nullptr;
    _sceneCamera = sceneCamera;
    _uiCamera = uiCamera;
    if (!Mat_Circle) Mat_Circle = LoadMaterial(_circleName);
    if (!Mat_Rectangle) Mat_Rectangle = LoadMaterial(_rectangleName);
    if (!Mat_Circle || !Mat_Rectangle) engine::Log::Warning("GuideMaskController: mask material missing; the mask has no hole");
    // Each mask changes its own copies.
    if (Mat_Circle) Mat_Circle = Mat_Circle->Clone();
    if (Mat_Rectangle) Mat_Rectangle = Mat_Rectangle->Clone();
}

engine::Material* GuideMaskController::curMaterial() const {
    engine::Image* image = _maskGraphic.Get();
    return image ? image->material.get() : nullptr;
}

void GuideMaskController::ShowGuideMask(EMaskType maskType, engine::Transform* target) {
    _holeType = EHoleType::Circle;
    _maskType = maskType;
    _raycastType = ERaycastType::OnlyBG;
    // Stored before the switch because UpdateShow3D and UpdateShowUI read the target from the
    // field. The full and empty masks drop it again.
    _target = target;
    if (GuideMaskLayer* layer = _maskLayer.Get()) layer->SetLayer(maskType);
    switch (maskType) {
        case EMaskType::Obj3D: UpdateShow3D(); break;
        case EMaskType::UI: UpdateShowUI(); break;
        case EMaskType::Full_Scene: FullCircle(); break;
        case EMaskType::Empty: ClearCircle(); break;
    }
}

// Here the position is taken as the hole's centre as it stands, in the parent's local space: z is
// dropped and no camera conversion happens, even for Obj3D.
void GuideMaskController::ShowGuideMask(EMaskType maskType, engine::Vector3 position) {
    _holeType = EHoleType::Circle;
    _maskType = maskType;
    _raycastType = ERaycastType::OnlyBG;
    _target = nullptr;
    if (GuideMaskLayer* layer = _maskLayer.Get()) layer->SetLayer(maskType);
    switch (maskType) {
        case EMaskType::Obj3D:
        case EMaskType::UI: UpdateShow({position.x, position.y}); break;
        case EMaskType::Full_Scene: FullCircle(); break;
        case EMaskType::Empty: ClearCircle(); break;
    }
}

// Two cameras take part: the scene camera turns the world position into a screen point, and the UI
// camera turns that into the parent's local space. If the target or scene camera is gone, or the
// conversion fails, the material keeps its previous hole.
void GuideMaskController::UpdateShow3D() {
    engine::Transform* target = _target.Get();
    engine::Camera* scene = _sceneCamera.Get();
    if (!target || !scene) return;
    const engine::Vector3 screen = scene->WorldToScreenPoint(target->Position());
    engine::Vector2 local{};
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(_maskParent.Get(), {screen.x, screen.y}, _uiCamera.Get(), &local))
        UpdateShow(local);
}

void GuideMaskController::UpdateShowUI() {
    auto* rect = dynamic_cast<engine::RectTransform*>(_target.Get());
    engine::RectTransform* parent = _maskParent.Get();
    if (!rect || !parent) return;
    // Uses the target's pivot position, so a control whose pivot is off centre gets an off-centre
    // hole.
    const engine::Vector3 local = parent->InverseTransformPoint(rect->Position());
    UpdateShow({local.x, local.y});
}

void GuideMaskController::UpdateShow(engine::Vector2 center) {
    // The material has to be on the image first, as curMaterial reads it from there. Both sizes
    // are then written, so the values fit either hole type.
    SetMat();
    engine::Material* m = curMaterial();
    if (!m) return;
    m->SetVector("_RectangleSize", kHoleRect);
    m->SetFloat(_Radius, kHoleRadius);
    m->SetVector("_Center", {center.x, center.y, 0.0f, 0.0f});
}

// Closes the hole by zeroing its size; the old centre stays in the material without effect.
void GuideMaskController::FullCircle() {
    _target = nullptr;
    _holeType = EHoleType::Circle;
    SetMat();
    if (engine::Material* m = curMaterial()) {
        m->SetFloat(_Radius, 0.0f);
        m->SetVector("_RectangleSize", {});
    }
}

void GuideMaskController::ClearCircle() {
    _target = nullptr;
    _holeType = EHoleType::Circle;
    SetMat();
    // Opens the hole to the largest radius instead of hiding the image, so the image stays in
    // place.
    if (engine::Material* m = curMaterial()) m->SetFloat(_Radius, MaxSlider);
}

void GuideMaskController::SetMat() {
    // If loading failed, this puts a null material on the image; curMaterial then returns null and
    // the setters skip their writes.
    if (engine::Image* image = _maskGraphic.Get()) image->material = _holeType == EHoleType::Rectangle ? Mat_Rectangle : Mat_Circle;
}

// Takes the full size and halves it: 300 by 200 gives half sizes (150, 100) for a rectangle and
// radius 150 for a circle. It changes only the material now on the image, so it belongs after
// ShowGuideMask.
void GuideMaskController::SetMatSize(engine::Vector2 size) {
    engine::Material* m = curMaterial();
    if (!m) return;
    if (_holeType == EHoleType::Rectangle) m->SetVector("_RectangleSize", {size.x / 2.0f, size.y / 2.0f, 0.0f, 0.0f});
    else m->SetFloat(_Radius, std::max(size.x, size.y) / 2.0f);
}
