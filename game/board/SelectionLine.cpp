/*
 * Turns finger touches into the ordered path of slots and keeps everything that depends on it in
 * step. A touch goes through CastSlot, which finds the slot under the finger, to ChoosePoint,
 * which either asks JudgeJoin and appends with AddPoint or shortens with CutTheLine. The slot,
 * colour and line point lists are parallel and must grow and shrink together. After each change
 * the hero's attack is recomputed before the animator is told, because the marker reads the attack
 * and the last slot back from here.
 */
#include "board/SelectionLine.h"

#include <algorithm>
#include <cstdlib>

#include "board/BoardCamera.h"
#include "board/BoardRoot.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/RangeDisplayer.h"
#include "board/SelectionLineAnimator.h"
#include "board/SelectionLineEffectTip.h"
#include "board/LevelManager.h"
#include "board/Slot.h"
#include "board/StepDiamondManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/MouseEvent.h"
#include "units/PlayerUnit.h"
#include "units/StuffingBase.h"

namespace GameLogic {

namespace {
constexpr float kScaleSeconds = 0.2f;
constexpr float kSelectedScale = 1.2f;
}  // namespace

const char* JoinResultName(EJoinResult result) {
    switch (result) {
        case EJoinResult::Ok: return "ok";
        case EJoinResult::Closed: return "the path is closed";
        case EJoinResult::NoPiece: return "no piece";
        case EJoinResult::Color: return "colour";
        case EJoinResult::NotNeighbour: return "not a neighbour";
        case EJoinResult::NotAttackable: return "not attackable";
    }
    return "?";
}

// The scene object and its components are optional; later code checks each reference before use,
// so the path rules also work without a trail.
void SelectionLine::Initialize() {
    BoardCamera();
    if (engine::Scene* scene = engine::Scene::Current())
        if (engine::GameObject* obj = scene->FindByName("SelectionLine")) _selectObj = obj;
    if (engine::GameObject* obj = _selectObj.Get()) {
        _animator = obj->GetComponent<SelectionLineAnimator>();
        _effectTip = obj->GetComponent<SelectionLineEffectTip>();
        if (SelectionLineEffectTip* tip = _effectTip.Get()) tip->Init(*this);
    }
    _slotList.clear();
    _slotList.reserve(kCapacity);
    _linePointList.clear();
    _linePointList.reserve(kCapacity);
    _colorList.clear();
    _colorList.reserve(kCapacity);
    _isActive = true;
}

// Looks the camera up again whenever the cached reference yields nothing, so a camera that appears
// later is still found. May return null.
engine::Camera* SelectionLine::BoardCamera() {
    if (engine::Camera* camera = _boardCamera.Get()) return camera;
    if (GameLogic::BoardCamera* board = LevelManager::Instance().BoardCamera())
        if (engine::Camera* camera = board->GetCamera()) _boardCamera = camera;
    return _boardCamera.Get();
}

// The trail's points are slot positions used as local positions under this object, so it needs the
// board root's position and scale for the arrows to lie on the slots.
void SelectionLine::SetController(LevelControl* lvCtrl) {
    engine::GameObject* obj = _selectObj.Get();
    if (obj && lvCtrl && lvCtrl->LevelBoard && lvCtrl->LevelBoard->BoardRoot)
        if (engine::Transform* root = lvCtrl->LevelBoard->BoardRoot->RootTrans.Get()) {
            obj->GetTransform()->SetLocalPosition(root->LocalPosition());
            obj->GetTransform()->SetLocalScale(root->LocalScale());
        }
    Clear();
}

// The life is stored beside the raw pointer because Player() checks it before handing the pointer
// out. The attack is computed once more at the end for the case where the path already had points
// and AddPoint did not run.
void SelectionLine::SetPlayer(PlayerUnit* player) {
    _player = player;
    _playerLife = player ? player->Life() : engine::LifetimeRef{};
    if (_slotList.empty() && player && player->Slot) AddPoint(player->Slot);
    CalculatePlayerAttack();
}

void SelectionLine::UpdateByState() {
    if (MouseEvent::IsPointDown()) {
        if (MouseEvent::IsTouchedGUIObjects()) return;
        OnPointDown();
    } else if (MouseEvent::IsPointMove()) {
        if (MouseEvent::IsTouchedGUIObjects()) return;
        OnPointDrag();
    }
}

// The hero's slot has to be in the path before the cast, since JudgeJoin refuses every slot while
// the path is empty.
void SelectionLine::OnPointDown() {
    PlayerUnit* hero = Player();
    if (_slotList.empty() && hero && hero->Slot) AddPoint(hero->Slot);
    CastSlot(false);
}

void SelectionLine::OnPointDrag() { CastSlot(true); }

void SelectionLine::CastSlot(bool isDrag) {
    if (!_isActive) return;
    engine::Camera* camera = BoardCamera();
    if (!camera) return;
    const engine::Vector3 touch = MouseEvent::Position();
    const int hits = engine::Physics2D::RaycastFromScreen(*camera, {touch.x, touch.y}, _raycastHits,
                                                          engine::LayerMask::GetMask({"Level"}));
    // Forgetting the collider when the finger is over nothing lets a return to the same slot count
    // as a new touch.
    if (hits <= 0) {
        CloseAttackRange();
        _lastCollider.Reset();
        return;
    }
    engine::Collider2D* collider = _raycastHits[0].collider.Get();
    // A finger resting on one collider acts once, not every frame. Without this a refused slot
    // would be judged and its range reopened on each call.
    if (!collider || collider == _lastCollider.Get()) return;
    CloseAttackRange();
    _lastCollider = collider;
    Slot* slot = collider->GetGameObject() ? collider->GetGameObject()->GetComponent<Slot>() : nullptr;
    // The path's last point is left out here, so touching the tip neither cuts nor extends.
    if (slot && !(!_slotList.empty() && _slotList.back() == slot)) ChoosePoint(slot, isDrag);
}

// A slot coloured Last takes over the colour before it: after a Color1 point it counts as Color1.
// The hero's slot keeps its own colour.
EUnitColor SelectionLine::JoinColor(EUnitColor previous, const Slot& slot) {
    if (slot.SlotType != ESlotType::Player && slot.UnitColor == EUnitColor::Last) return previous;
    return slot.UnitColor;
}

// Checks only the last two points for repeats, so the caller must already know that the slot is
// not elsewhere on the path; ChoosePoint does this with IndexOf. The order of the tests decides
// which reason is reported when several apply.
EJoinResult SelectionLine::JudgeJoin(std::span<Slot* const> path, std::span<const EUnitColor> colors, const Slot& slot,
                                     PlayerUnit* hero) {
    if (path.empty()) return EJoinResult::NotNeighbour;
    const Slot* last = path.back();
    // 1. A line breaker at the end closes the path.
    if (path.size() >= 2 && !last->IsEmpty() && last->Stuffing && last->Stuffing->IsLineBreaker) return EJoinResult::Closed;
    // A slot without a piece never joins (its colour stays from the piece it last held).
    if (!slot.Stuffing) return EJoinResult::NoPiece;
    // 2. Colour.
    if (slot.UnitColor == EUnitColor::None) return EJoinResult::Color;
    // With the hero alone on the path there is no colour to match, so the first target may have
    // any colour but None. From then on the recorded colour is used, as a Last slot is recorded
    // under the colour it took over, which its own UnitColor does not show.
    if (path.size() >= 2) {
        const EUnitColor previous = colors.size() == path.size() ? colors.back() : last->UnitColor;
        if (!CommonFunction::IsRightColor(previous, slot.UnitColor)) return EJoinResult::Color;
    }
    // 3. One of the eight neighbours of the last point, not the second-to-last point.
    if (std::abs(slot.Index.x - last->Index.x) > 1 || std::abs(slot.Index.y - last->Index.y) > 1 || &slot == last)
        return EJoinResult::NotNeighbour;
    // From a last point at (3,3), a slot at (4,4) is near enough and one at (5,3) is not. Going
    // back to the second-to-last point is a cut, not a join.
    if (path.size() >= 2 && path[path.size() - 2] == &slot) return EJoinResult::NotNeighbour;
    // 4. The hero can hurt it (or it raises the attack).
    const int attack = hero ? hero->Attack() : 0;
    // The attack is the one earned by the path so far. At 0, only a piece that raises the attack
    // can be added, which is how a path gets started or recovers.
    if (attack == 0 && slot.Stuffing->IncPlayerAttack <= 0) return EJoinResult::NotAttackable;
    if (!slot.Stuffing->CanBeAttack(hero)) return EJoinResult::NotAttackable;
    return EJoinResult::Ok;
}

int SelectionLine::IndexOf(const Slot* slot) const {
    auto it = std::find(_slotList.begin(), _slotList.end(), slot);
    return it == _slotList.end() ? -1 : static_cast<int>(it - _slotList.begin());
}

// On a path with indices 0 to 4, a drag onto 3 steps back by one, while a drag onto 1 changes
// nothing, so crossing one's own line does not lose it. A tap on 1 keeps points 0 and 1.
void SelectionLine::ChoosePoint(Slot* slot, bool isDrag) {
    if (!slot) return;
    const int index = IndexOf(slot);
    if (index < 0) {
        if (JudgeJoin(_slotList, _colorList, *slot, Player()) == EJoinResult::Ok) AddPoint(slot);
        else ShowAttackRange(slot);
        return;
    }
    if (!isDrag || index == static_cast<int>(_slotList.size()) - 2) CutTheLine(index);
}

// The hero's slot is only recorded: it is not scared or scaled, and neither the step tiers nor the
// listeners hear of it.
void SelectionLine::AddPoint(Slot* slot) {
    if (!slot) return;
    EUnitColor color = slot->UnitColor;
    const bool isHero = slot->SlotType == ESlotType::Player;
    if (!isHero) {
        if (slot->Stuffing) slot->Stuffing->BeScare(Player(), true);
        ScaleCurSelected(slot);
        // Stores the colour taken over from the point before, so that the next JudgeJoin and the
        // trail both see a real colour.
        if (color == EUnitColor::Last && !_colorList.empty()) color = _colorList.back();
    }
    _slotList.push_back(slot);
    _colorList.push_back(color);
    // Must come after the slot is pushed and before the animator is told: the sum runs over the
    // slot list, and the marker's text shows the resulting attack.
    CalculatePlayerAttack();
    _linePointList.push_back(LinePointInfo{slot->Position, color});
    if (SelectionLineAnimator* animator = _animator.Get()) animator->AddPoint(_linePointList.back());
    if (isHero) return;
    // The count leaves out the hero's point, so a path of 4 slots reports 3.
    StepDiamondManager::Instance().OnSelectChange(static_cast<int>(_slotList.size()) - 1);
    RaiseSelectChange();
    // The first target puts the hero into its ready pose.
    if (_slotList.size() == 2)
        if (PlayerUnit* hero = Player()) hero->SetSelectEnemy(true);
}

// Cutting to the last index or outside the path does nothing, and point 0 is never removed; only
// Clear empties the path. With 5 points and index 2, the pieces at 3 and 4 are calmed first, while
// the list still holds them, and then all three lists shrink to 3.
void SelectionLine::CutTheLine(int index) {
    const int count = static_cast<int>(_slotList.size());
    if (index < 0 || index >= count - 1) return;
    for (int i = index + 1; i < count; ++i)
        if (StuffingBase* piece = _slotList[static_cast<size_t>(i)]->Stuffing) piece->BeScare(Player(), false);
    _slotList.resize(static_cast<size_t>(index) + 1);
    _colorList.resize(static_cast<size_t>(index) + 1);
    _linePointList.resize(static_cast<size_t>(index) + 1);
    CalculatePlayerAttack();
    // The animator takes the number of points to keep, not the last index, hence the extra one.
    if (SelectionLineAnimator* animator = _animator.Get()) animator->CutTheLine(index + 1);
    ScaleCurSelected(_slotList.back());
    StepDiamondManager::Instance().OnSelectChange(static_cast<int>(_slotList.size()) - 1);
    RaiseSelectChange();
    // Back to the hero alone: the hero leaves its ready pose.
    if (_slotList.size() == 1)
        if (PlayerUnit* hero = Player()) hero->SetSelectEnemy(false);
}

// Keeps the first point only, then appends without asking JudgeJoin, so the guide can pick a slot
// the rules would refuse.
void SelectionLine::SelectByGuide(Slot* slot) {
    CutTheLine(0);
    AddPoint(slot);
}

// Acts as a tap on the hero's slot, which cuts the path back to point 0.
void SelectionLine::CleanSelected() {
    PlayerUnit* hero = Player();
    if (hero && hero->Slot) ChoosePoint(hero->Slot, false);
}

// With 4 points this cuts to index 2. A path holding only the hero is left alone.
void SelectionLine::RemoveLastPoint() {
    if (_slotList.size() >= 2) CutTheLine(static_cast<int>(_slotList.size()) - 2);
}

// The lists are emptied before the attack is computed, so a living hero ends at 0. The selected
// slot is forgotten without scaling its piece back, and the collider is forgotten so that the next
// touch counts even on the same slot.
void SelectionLine::Clear() {
    _lastCollider.Reset();
    _slotList.clear();
    _colorList.clear();
    _linePointList.clear();
    _curSelected = nullptr;
    CalculatePlayerAttack();
    // The arrows, the marker and the effect icons go with the path (a level left mid-draw would
    // otherwise keep its icons over the next board).
    if (SelectionLineAnimator* animator = _animator.Get()) animator->Clear();
    if (SelectionLineEffectTip* tip = _effectTip.Get()) tip->Clear();
    StepDiamondManager::Instance().OnSelectChange(0);
}

void SelectionLine::UnifyColor(bool state, EUnitColor) {
    if (SelectionLineAnimator* animator = _animator.Get()) animator->UnifyColor(state, engine::Color::White());
}

void SelectionLine::CloseSelectRect() {
    if (SelectionLineAnimator* animator = _animator.Get()) animator->CloseSelectRect();
    if (SelectionLineEffectTip* tip = _effectTip.Get()) tip->Clear();
}
// Does nothing for a piece that is not an angry attacker. The flag is set only once a range has
// really been requested, since CloseAttackRange relies on it to leave other ranges alone.
void SelectionLine::ShowAttackRange(Slot* slot) {
    auto* attacker = slot && slot->Stuffing ? dynamic_cast<IAngryAttacker*>(slot->Stuffing) : nullptr;
    if (!attacker || !attacker->GetIsAngry()) return;
    RangeDisplayer* ranges = RangeDisplayer::Instance();
    if (!ranges) return;
    ranges->ShowRange(slot->Position, slot->Index, attacker->GetAttackRange(), ERangeColor::Red);
    _showingAttackRange = true;
}

void SelectionLine::CloseAttackRange() {
    // Only the red range this line showed (a skill's white reach is its own).
    if (!_showingAttackRange) return;
    _showingAttackRange = false;
    if (RangeDisplayer* ranges = RangeDisplayer::Instance()) ranges->CloseRange();
}

int SelectionLine::Attack() const {
    PlayerUnit* hero = Player();
    return hero ? hero->Attack() : 0;
}

bool SelectionLine::LastIsDoor() const {
    return _slotList.size() >= 2 && _slotList.back()->SlotType == ESlotType::Door;
}

bool SelectionLine::IsLast(const Slot* slot) const {
    if (_slotList.empty()) {
        MDebug::LogError("_slotList.Count == 0");
        return false;
    }
    return _slotList.back() == slot;
}

int SelectionLine::CalculateAttackIncrease(const StuffingBase* stuffing) {
    if (!stuffing) return 0;
    if (stuffing->IncPlayerAttack > 0) return stuffing->IncPlayerAttack;
    return -stuffing->CurHp;
}

// Pieces worth +5, then 3 and 4 hit points give 5 - 3 - 4 = -2, which becomes 0. The limit applies
// to the whole sum and not to each step, so a later increase must first make up the shortfall.
int SelectionLine::PathBaseAttack(std::span<Slot* const> path) {
    int sum = 0;
    for (size_t i = 1; i < path.size(); ++i) sum += CalculateAttackIncrease(path[i]->Stuffing);
    int base = std::max(0, sum);
    if (path.size() >= 2 && path.back()->Stuffing && !path.back()->Stuffing->IsCanReplace) base = 0;
    return base;
}

// Has to run after every change of the slot list, because JudgeJoin reads the hero's attack to
// decide on the next slot.
void SelectionLine::CalculatePlayerAttack() {
    if (PlayerUnit* hero = Player()) hero->SetAttack(PathBaseAttack(_slotList));
}

// Shrinks the previous piece to normal and enlarges the new one, so one piece at a time stands
// out. The early return keeps a running tween from being restarted for the same slot. The tween is
// linked to the piece's life, as the piece may go before the tween ends.
void SelectionLine::ScaleCurSelected(Slot* slot) {
    if (slot == _curSelected) return;
    auto scale = [](Slot* s, float to) {
        StuffingBase* piece = s ? s->Stuffing : nullptr;
        if (!piece || !piece->IsSelectChangeScale) return;
        if (engine::Transform* t = piece->Trans.Get()) engine::Tween::Scale(*t, to, kScaleSeconds).SetLink(piece->Life());
    };
    scale(_curSelected, 1.0f);
    _curSelected = slot;
    scale(slot, kSelectedScale);
}

// Since the copy is what gets called, a listener added during the round is first called in the
// next one.
void SelectionLine::RaiseSelectChange() {
    const auto listeners = OnSelectChange;  // a listener may change the list
    for (const auto& cb : listeners)
        if (cb.Alive()) cb();
}

}  // namespace GameLogic
