/*
 * Runs the shared life of a board piece: binding to a scene object, taking hits, dying and being
 * released. Init starts a life and ends by registering the piece; BeAttack lowers CurHp and passes
 * to BeKill at 0, which empties the slot. Release then takes the piece off the board, and its
 * order matters because Reset wipes the pointers that the earlier steps use.
 */
#include "units/StuffingBase.h"

#include <algorithm>

#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "units/anim/AnimComp.h"
#include "units/anim/OrderComp.h"

namespace GameLogic {

std::string AttackerName(const StuffingBase* from) { return from ? SlotTypeName(from->StuffingType) : "none"; }

StuffingBase::StuffingBase() = default;
StuffingBase::~StuffingBase() = default;

int32_t StuffingBase::GetHashCode() const {
    return static_cast<int32_t>(reinterpret_cast<uintptr_t>(this) & 0x7fffffff);
}

void StuffingBase::Init(engine::GameObject* gobj, LevelControl* lvCtrl) {
    _life.Release();  // nothing of an earlier life reaches this one
    Gobj = gobj;
    Trans = gobj ? gobj->GetTransform() : nullptr;
    if (engine::Transform* t = Trans.Get()) t->SetLocalScale({1.0f, 1.0f, 1.0f});
    Anim = NewAnimComp(gobj);
    OrderComp = std::make_unique<GameLogic::OrderComp>(gobj);
    IsDead = false;
    IsReleased = false;
    _lvCtrl = lvCtrl;
    IsRoundComplete = false;
    IsLineBreaker = false;
    IsCanReplace = true;
    IsSelectChangeScale = true;
    // Last, as it needs _lvCtrl. It also reads StuffingType, so derived classes set their type
    // before calling this Init.
    RegisterOnBoard();
}

void StuffingBase::Reset() {
    if (Anim) Anim->Reset();
    Slot = nullptr;
    Gobj.Reset();
    Trans.Reset();
    Anim.reset();
    OrderComp.reset();
    _lvCtrl = nullptr;
    _tweener.Reset();
    // A pooled piece starts its next life without the last owner's listeners.
    BeAttackEvt = nullptr;
    BeKillEvt = nullptr;
}

void StuffingBase::SetSlot(GameLogic::Slot* slot) {
    // A null slot only detaches the piece; otherwise the slot takes on its colour and type, so
    // both must be set beforehand.
    Slot = slot;
    if (slot) {
        slot->UnitColor = UnitColor;
        slot->SlotType = StuffingType;
    }
}

void StuffingBase::BeScare(StuffingBase*, bool) {}

bool StuffingBase::BeAttack(StuffingBase* from, int attack) {
    if (IsDead) return true;
    // With CurHp 1 and attack 3 this gives -2, which the clamp turns into 0, and the piece is
    // killed. An attack of 0 or less changes no points, but listeners still hear of it.
    if (attack > 0) CurHp -= attack;
    CurHp = std::max(CurHp, 0);
    if (PieceEvent evt = BeAttackEvt) evt(this);  // a copy: a listener may release the piece
    if (CurHp != 0) return false;
    BeKill(from);
    return true;
}

void StuffingBase::BeKill(StuffingBase*) {
    // Marked before the listeners run, so a further hit from one of them returns at BeAttack's
    // first check instead of killing twice.
    IsDead = true;
    if (PieceEvent evt = BeKillEvt) evt(this);  // a copy: a listener may release the piece
    if (Slot) Slot->Pop();
}

bool StuffingBase::CanBeAttack(StuffingBase*) { return true; }

void StuffingBase::StartRound() { IsRoundComplete = false; }
void StuffingBase::FinishRound() { IsRoundComplete = true; }

void StuffingBase::MoveToSlot(float duration, engine::Ease ease) {
    engine::Transform* t = Trans.Get();
    if (!t || !Slot) return;
    // Linked to this life, so the tween ends with Release and cannot move the object once another
    // piece uses it.
    engine::Tween::LocalMove(*t, Slot->Position, duration).SetEase(ease).SetLink(Life());
}

void StuffingBase::SetPosition(engine::Vector3 position) {
    if (engine::Transform* t = Trans.Get()) t->SetLocalPosition(position);
}

void StuffingBase::ToHigherOrder(bool higher) {
    if (OrderComp) OrderComp->ToTopLayer(higher);
}

void StuffingBase::RegisterOnBoard() {
    if (_lvCtrl && _lvCtrl->LevelBoard) _lvCtrl->LevelBoard->RegisterStuffing(this, StuffingType);
}

void StuffingBase::UnregisterOnBoard() {
    if (_lvCtrl && _lvCtrl->LevelBoard) _lvCtrl->LevelBoard->UnregisterStuffing(this, StuffingType);
}

void StuffingBase::Release() {
    if (IsReleased) return;
    IsReleased = true;
    _tweener.Kill(false);
    _life.Release();  // every move, timer and clip callback of this life ends here
    // Fetched now because Reset clears _lvCtrl, and Retire needs the board afterwards.
    GameLogic::LevelBoard* board = _lvCtrl ? _lvCtrl->LevelBoard.get() : nullptr;
    UnregisterOnBoard();
    // Before Reset, while Gobj still refers to the object to hand back.
    OnRelease();
    Reset();
    if (board) board->Retire(this);
}

}  // namespace GameLogic
