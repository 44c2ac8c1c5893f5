/*
 * Runs a selection from BeginSelection, which stores the judge, to StopSelection, which clears it
 * and hides the marker. In between, UpdateByState casts a ray while the pointer is pressed or
 * moving outside the GUI. CastSlot judges a slot when the ray reaches a new collider, remembers
 * the answer and updates the marker.
 */
#include "board/SelectionOne.h"

#include "board/BoardCamera.h"
#include "board/LevelManager.h"
#include "board/Slot.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/widgets/MouseEvent.h"

namespace GameLogic {

namespace {
constexpr float kSlideSeconds = 0.1f;
}

void SelectionOne::Initialize() { BoardCamera(); }

// The camera is cached and looked up again whenever the cached reference is empty, so a failed
// lookup at start-up is made good by a later cast.
engine::Camera* SelectionOne::BoardCamera() {
    if (engine::Camera* camera = _boardCamera.Get()) return camera;
    // The namespace is spelled out because inside this class the bare name means the member
    // function.
    if (GameLogic::BoardCamera* board = LevelManager::Instance().BoardCamera())
        if (engine::Camera* camera = board->GetCamera()) _boardCamera = camera;
    return _boardCamera.Get();
}

void SelectionOne::BeginSelection(Judge judge) {
    JudgeSelectFunc = std::move(judge);
    _isActive = true;
}

void SelectionOne::StopSelection() {
    _isActive = false;
    JudgeSelectFunc = nullptr;
    // Forgetting the collider lets the next selection judge the same slot again, perhaps with
    // another judge.
    _lastCollider.Reset();
    _current = nullptr;
    _currentValid = false;
    if (engine::SpriteRenderer* error = SelectErrorState.Get()) error->GetGameObject()->SetActive(false);
    SetShow(false);
}

void SelectionOne::SetShow(bool show) {
    _isShow = show;
    if (engine::Animator* anim = SelectRectAnim.Get()) anim->SetBool("isShow", show);
}

void SelectionOne::UpdateByState() {
    if (!_isActive) return;
    if ((MouseEvent::IsPointDown() || MouseEvent::IsPointMove()) && !MouseEvent::IsTouchedGUIObjects()) CastSlot();
}

void SelectionOne::CastSlot() {
    engine::Camera* camera = BoardCamera();
    if (!camera) return;
    const engine::Vector3 touch = MouseEvent::Position();
    const int hits = engine::Physics2D::RaycastFromScreen(*camera, {touch.x, touch.y}, _raycastHits,
                                                          engine::LayerMask::GetMask({"Level"}));
    if (hits <= 0) {
        // After leaving the slots, returning to the same one counts as new and is judged again.
        // The last judged slot stays current meanwhile.
        _lastCollider.Reset();
        return;
    }
    engine::Collider2D* collider = _raycastHits[0].collider.Get();
    // A finger resting on one slot would otherwise call the judge and restart the slide on every
    // cast.
    if (!collider || collider == _lastCollider.Get()) return;
    _lastCollider = collider;
    Slot* slot = collider->GetGameObject() ? collider->GetGameObject()->GetComponent<Slot>() : nullptr;
    if (!slot) return;
    std::string tip;
    // Without a judge every slot counts as invalid.
    const bool valid = JudgeSelectFunc ? JudgeSelectFunc(slot, tip) : false;
    _current = slot;
    _currentValid = valid;
    if (!tip.empty())
        if (engine::SpriteRenderer* tipRenderer = SelectTip.Get()) tipRenderer->SetSprite(engine::RenderComponents::ResolveSprite(tip));
    if (engine::SpriteRenderer* error = SelectErrorState.Get()) error->GetGameObject()->SetActive(!valid);
    if (engine::Transform* rect = SelectRect.Get()) {
        const engine::Vector3 target = slot->GetTransform()->Position();
        // A visible marker slides from the previous slot; a hidden one is placed at once, so it
        // does not glide in from an old position. This reads the flag before SetShow below sets
        // it, so the order matters.
        if (_isShow) engine::Tween::Move(*rect, target, kSlideSeconds).SetLink(GetGameObject()->Life());
        else rect->SetPosition(target);
    }
    SetShow(true);
}

}  // namespace GameLogic
