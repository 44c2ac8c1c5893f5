/*
 * Keeps a hole in a dark backdrop lined up with one control and decides which touches the backdrop
 * catches. ReadFields stores the material names that Init then loads and clones, so it has to run
 * first. SetShowGuide stores the control and puts the matching material on the image, after which
 * UpdateShow writes the hole's centre and size into that material; LateUpdate repeats this while a
 * control is set. The touch filter reads the same Target_, so FullCircle and ClearCircle, which
 * drop it, also make the backdrop catch every touch.
 */
#include "tutorial/GuideLineShaderController.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/screens/UIManager.h"
#include "tutorial/GuideMaskController.h"

void GuideLineShaderController::ReadFields(const engine::TemplateFields& fields) {
    _circleName = fields.String("Mat_Circle");
    _rectangleName = fields.String("Mat_Rectangle");
}

void GuideLineShaderController::Init() {
    Image();
    // A material assigned beforehand is kept instead of loaded, but it is still cloned below, so
    // the assigned one is not written to.
    if (!Mat_Circle) Mat_Circle = GuideMaskController::LoadMaterial(_circleName);
    if (!Mat_Rectangle) Mat_Rectangle = GuideMaskController::LoadMaterial(_rectangleName);
    if (!Mat_Circle || !Mat_Rectangle) engine::Log::Warning("GuideLineShaderController: backdrop material missing; the backdrop has no hole");
    // The backdrop changes its own copies.
    if (Mat_Circle) Mat_Circle = Mat_Circle->Clone();
    if (Mat_Rectangle) Mat_Rectangle = Mat_Rectangle->Clone();
}

engine::Image* GuideLineShaderController::Image() {
    if (!ImgGuideBG.Get()) ImgGuideBG = GetGameObject()->GetComponent<engine::Image>();
    return ImgGuideBG.Get();
}

engine::Material* GuideLineShaderController::curMaterial() const {
    engine::Image* image = ImgGuideBG.Get();
    return image ? image->material.get() : nullptr;
}

engine::RectTransform* GuideLineShaderController::canvas() {
    // A failed lookup leaves the reference empty, so the next call tries again.
    if (!_canvas.Get()) {
        engine::Transform* top = UIManager::Instance().TopCanvas();
        _canvas = top ? dynamic_cast<engine::RectTransform*>(top) : nullptr;
    }
    return _canvas.Get();
}

void GuideLineShaderController::SetMat() {
    if (engine::Image* image = Image()) image->material = HoleType_ == GuideHoleType::RECTANGLE ? Mat_Rectangle : Mat_Circle;
}

void GuideLineShaderController::SetShowGuide(engine::RectTransform* target, GuideHoleType holetype, engine::GameObject* finger,
                                             GuideRaycastType raycasttype) {
    Target_ = target;
    HoleType_ = holetype;
    Finger_ = finger;
    RaycastType_ = raycasttype;
    // Must come before UpdateShow, which writes into whichever material is on the image at that
    // moment.
    SetMat();
    UpdateShow();
}

void GuideLineShaderController::UpdateShow() {
    engine::RectTransform* target = Target_.Get();
    if (!target) return;
    if (engine::GameObject* finger = Finger_.Get()) {
        finger->GetTransform()->SetPosition(target->Position());
        const engine::Vector3 local = finger->GetTransform()->LocalPosition();
        // The world position brings the control's depth along; a local z of 0 puts the finger back
        // in its parent's plane.
        finger->GetTransform()->SetLocalPosition({local.x, local.y, 0.0f});
        finger->SetActive(true);
    }
    const engine::Rect rect = target->GetRect();
    // The hole is centred on the rectangle, not on the pivot: a 200 by 100 control with its pivot
    // in the lower left corner gives (100, 50).
    const engine::Vector2 mid = rect.Center();
    engine::Vector3 centre = target->TransformPoint({mid.x, mid.y, 0.0f});
    if (engine::RectTransform* space = canvas()) centre = space->InverseTransformPoint(centre);
    engine::Material* m = curMaterial();
    if (!m) return;
    if (HoleType_ == GuideHoleType::RECTANGLE) {
        _RectangleSize = {rect.width / 2.0f, rect.height / 2.0f};
        m->SetVector("_RectangleSize", {_RectangleSize.x, _RectangleSize.y, 0.0f, 0.0f});
    } else {
        // A 200 by 100 control gets radius 100, while the rectangle branch would store (100, 50).
        _radius = {std::max(rect.width, rect.height) / 2.0f, 0.0f};
        m->SetFloat(_Radius, _radius.x);
    }
    m->SetVector("_Center", {centre.x, centre.y, 0.0f, 0.0f});
}

void GuideLineShaderController::LateUpdate() {
    // The lit control may still be moving in (a screen's opening) or scrolling.
    if (Target_.Get()) UpdateShow();
}

// HoleType_ stays as it was, so either material may be in use; both the radius and the half sizes
// are zeroed to close the hole in each case.
void GuideLineShaderController::FullCircle() {
    Target_ = nullptr;
    SetMat();
    _radius = {};
    _RectangleSize = {};
    if (engine::Material* m = curMaterial()) {
        m->SetFloat(_Radius, 0.0f);
        m->SetVector("_RectangleSize", {});
    }
}

void GuideLineShaderController::ClearCircle() {
    Target_ = nullptr;
    // The clear state exists only as a huge radius, so the circle material has to be the one on
    // the image.
    HoleType_ = GuideHoleType::ROUND;
    SetMat();
    _radius = {MaxSlider, 0.0f};
    if (engine::Material* m = curMaterial()) m->SetFloat(_Radius, MaxSlider);
}

engine::Vector2 GuideLineShaderController::ScreenToCanvasPos(engine::RectTransform* trans, engine::Vector2 screenPoint) {
    engine::Vector2 local{};
    if (trans) engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(trans, screenPoint, UIManager::Instance().UICamera(), &local);
    return local;
}

bool GuideLineShaderController::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const {
    engine::RectTransform* target = Target_.Get();
    if (!target || RaycastType_ == GuideRaycastType::OnlyBG) return true;
    // Inside the lit control the backdrop lets the touch through to it.
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(target, screenPoint, eventCamera);
}
