#pragma once
// The single-slot target picker of the equipment skills: while a selection runs, the touch casts
// the same ray as the path (board camera, layer "Level") and asks the skill's judge whether the
// slot under the finger is a valid target; the marker jumps (or slides) there, the error mark
// shows on an invalid one and the judge's tip icon is shown. The marker's scene objects are
// optional: without them the picker still judges and remembers.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/Physics2D.h"
#include "framework/states/MonoSingleton.h"

namespace engine {
class Animator;
class Camera;
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace GameLogic {

class Slot;

class SelectionOne : public MonoSingleton<SelectionOne> {
public:
    // Whether the slot is a valid target; `tip` receives the tip icon's name (empty: none).
    using Judge = std::function<bool(Slot* slot, std::string& tip)>;

    SelectionOne() = default;

    engine::Ref<engine::Transform> SelectRect;
    engine::Ref<engine::Animator> SelectRectAnim;  // bool "isShow"
    engine::Ref<engine::SpriteRenderer> SelectErrorState;
    engine::Ref<engine::SpriteRenderer> SelectTip;

    // Start-up: the board camera.
    void Initialize() override;
    void BeginSelection(Judge judge);
    void StopSelection();
    // Once per frame of the skill sub-state.
    void UpdateByState();
    void OnPointDown() { CastSlot(); }
    void OnPointDrag() { CastSlot(); }
    void OnPointUp() {}

    bool IsActive() const { return _isActive; }
    // The slot the last judged cast hit, and the judge's answer for it.
    Slot* CurrentSlot() const { return _current; }
    bool CurrentValid() const { return _currentValid; }

    std::string TypeName() const override { return "SelectionOne"; }
    ENGINE_CLONEABLE(SelectionOne)

protected:
    SelectionOne(const SelectionOne&) = default;

private:
    void CastSlot();
    void SetShow(bool show);
    engine::Camera* BoardCamera();

    Judge JudgeSelectFunc;
    std::array<engine::RaycastHit2D, engine::Physics2D::kDefaultMaxHits> _raycastHits{};
    engine::Ref<engine::Camera> _boardCamera;
    bool _isActive = false;
    bool _isShow = false;
    engine::Ref<engine::Collider2D> _lastCollider;
    Slot* _current = nullptr;
    bool _currentValid = false;
};

}  // namespace GameLogic
