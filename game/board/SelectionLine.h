#pragma once
// The attack path the player draws with a finger: from the hero's own slot through neighbouring
// pieces. Holds the path (element 0 is the hero's slot), the rules for what may join, the hero's
// running attack value and the cuts; tells the step-diamond tiers and the in-level display
// ("UI_GAME_CHANGE_STEP") after every change.
//
// Touches are read only from UpdateByState, which the drawing sub-state calls once per frame.
// The arrow trail and end marker (SelectionLineAnimator), the effect icons (SelectionLineEffectTip)
// and the rising sounds (SelectionLineSound) are components on "/SelectionLine" that follow it.
//
// The four joining rules live in one side-effect-free function (JudgeJoin), which the test probe
// (TurnProbe) asks as well, so the probe plays exactly by the line's own rules.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "board/BoardEnums.h"
#include "board/LinePointInfo.h"
#include "engine/core/Ref.h"
#include "engine/input/Physics2D.h"
#include "framework/messaging/Callback.h"
#include "framework/states/Singleton.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
}  // namespace engine

namespace GameLogic {

class LevelControl;
class PlayerUnit;
class SelectionLineAnimator;
class SelectionLineEffectTip;
class Slot;
class StuffingBase;

// The first joining rule a slot fails (Ok when it may join).
enum class EJoinResult : int32_t { Ok = 0, Closed = 1, NoPiece = 2, Color = 3, NotNeighbour = 4, NotAttackable = 5 };
const char* JoinResultName(EJoinResult result);

class SelectionLine : public Singleton<SelectionLine> {
public:
    static constexpr int kCapacity = 50;

    // Raised after the path gains a non-hero point or is cut (never by Clear).
    std::vector<Extend::Event::Callback<>> OnSelectChange;

    // Start-up: the board camera, "/SelectionLine", both lists; IsActive becomes true.
    void Initialize() override;
    // Level start: places "/SelectionLine" like the board root, then Clear.
    void SetController(LevelControl* lvCtrl);
    // Each drawing turn: keeps the hero, adds its slot as point 0 when the path is empty,
    // recomputes the attack.
    void SetPlayer(PlayerUnit* player);
    // Touch polling, once per frame of the drawing sub-state.
    void UpdateByState();

    // The path rules: a slot not in the path joins when JudgeJoin allows it; a path point is cut
    // back to on a tap, or on a drag onto the second-to-last point.
    void ChoosePoint(Slot* slot, bool isDrag);
    // Appends the slot without checking any rule (the tutorial uses it directly).
    void AddPoint(Slot* slot);
    // Keeps points 0..index.
    void CutTheLine(int index);
    void SelectByGuide(Slot* slot);
    void CleanSelected();
    void RemoveLastPoint();
    // Empties the path (round refill, level clear); raises no OnSelectChange, touches no piece.
    void Clear();
    // The arrow trail's shared colour while the hero attacks.
    void UnifyColor(bool state, EUnitColor color);
    // Hides the end marker and the effect icons.
    void CloseSelectRect();
    // The red attack range of an angry piece the player touched but cannot add; closed at the next
    // cast on another collider or nothing.
    void ShowAttackRange(Slot* slot);
    void CloseAttackRange();

    // Direct entry points equal to the polling branches.
    void OnPointDown();
    void OnPointDrag();
    void OnPointUp() {}

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }
    // The hero's Attack (0 without a hero).
    int Attack() const;
    // At least 2 points and the last slot is the door.
    bool LastIsDoor() const;
    // Whether the slot is the path's last point; an empty path logs "_slotList.Count == 0".
    bool IsLast(const Slot* slot) const;
    const std::vector<Slot*>& SlotList() const { return _slotList; }
    const std::vector<Slot*>& GetSlotList() const { return _slotList; }
    const std::vector<LinePointInfo>& LinePointList() const { return _linePointList; }
    // The hero given to SetPlayer, while that piece's life lasts (none once it was released).
    PlayerUnit* Player() const { return _player && _playerLife.HasOwner() && _playerLife.Alive() ? _player : nullptr; }

    // 0 for no piece; the piece's IncPlayerAttack when above 0; else minus its CurHp.
    static int CalculateAttackIncrease(const StuffingBase* stuffing);
    // The hero's base attack for a path (the hero's point skipped): max(0, the sum of the
    // increases), 0 when the last piece of a path of 2 or more cannot be replaced.
    static int PathBaseAttack(std::span<Slot* const> path);
    // The colour a slot joins under after a point recorded with `previous`.
    static EUnitColor JoinColor(EUnitColor previous, const Slot& slot);
    // The four joining rules, in order, for a slot not on the path: not closed, a piece with a
    // matching colour, a neighbour (not the second-to-last point), attackable by the hero as its
    // attack stands now. `colors` are the recorded colours of the path's points. No side effects.
    static EJoinResult JudgeJoin(std::span<Slot* const> path, std::span<const EUnitColor> colors, const Slot& slot,
                                 PlayerUnit* hero);

private:
    friend class Singleton<SelectionLine>;
    SelectionLine() = default;

    void CastSlot(bool isDrag);
    void CalculatePlayerAttack();
    void ScaleCurSelected(Slot* slot);
    void RaiseSelectChange();
    int IndexOf(const Slot* slot) const;
    engine::Camera* BoardCamera();

    std::vector<Slot*> _slotList;
    std::vector<LinePointInfo> _linePointList;
    std::vector<EUnitColor> _colorList;  // the points' colours, for JudgeJoin
    engine::Ref<engine::GameObject> _selectObj;
    engine::Ref<SelectionLineAnimator> _animator;    // the arrows and marker on "/SelectionLine"
    engine::Ref<SelectionLineEffectTip> _effectTip;  // the effect icons
    bool _showingAttackRange = false;
    engine::Ref<engine::Camera> _boardCamera;
    PlayerUnit* _player = nullptr;
    engine::LifetimeRef _playerLife;  // the hero's life when it was set
    std::array<engine::RaycastHit2D, engine::Physics2D::kDefaultMaxHits> _raycastHits{};
    Slot* _curSelected = nullptr;
    bool _isActive = false;
    engine::Ref<engine::Collider2D> _lastCollider;
};

}  // namespace GameLogic
