/*
 * Flies one spit along a row or column and reports its end. Init works out the slots to visit,
 * then Travel takes them one at a time: it moves to the next, hits what stands there and calls
 * itself, until End shows the hit object and Complete calls back. OnComplete must be set before
 * Init, which can complete within the call. Since the object is pooled and used again, callbacks
 * hold a reference to the current _life as well as checking IsReleased.
 */
#include "units/elite/SnakeSpit.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/core/Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/messaging/Scheduler.h"
#include "units/StuffingBase.h"
#include "units/elite/EliteBoss.h"

namespace GameLogic {

// Turns are measured from Left, which is 0; None shares that angle.
float SnakeSpit::BulletAngle(EDirection direction) {
    switch (direction) {
        case EDirection::Right: return 180.0f;
        case EDirection::Up: return -90.0f;
        case EDirection::Down: return 90.0f;
        case EDirection::Left:
        case EDirection::None: break;
    }
    return 0.0f;
}

void SnakeSpit::ReadFields(const engine::TemplateFields& fields) {
    if (fields.Has("_bulletObj")) _bulletObj = fields.Object("_bulletObj");
    if (fields.Has("_hitObj")) _hitObj = fields.Object("_hitObj");
}

// After cloning, the references have to lead to the copy's own children, or it would switch the
// template's objects.
void SnakeSpit::RemapReferences(const engine::CloneContext& context) {
    _bulletObj = context.Map(_bulletObj);
    _hitObj = context.Map(_hitObj);
}

void SnakeSpit::Init(StuffingBase* owner, LevelControl* lvCtrl, NodeIndex index, EDirection direction, const std::vector<NodeIndex>& range) {
    // Ends the life of any earlier use first, so callbacks left from it find themselves dead.
    _life.Release();
    IsReleased = false;
    _owner = owner;
    _ownerLife = owner ? owner->Life() : engine::LifetimeRef();
    _lvCtrl = lvCtrl;
    _board = lvCtrl ? lvCtrl->LevelBoard.get() : nullptr;
    _index = index;
    _slot = _board ? _board->GetSlot(index) : nullptr;
    _direction = direction;
    _attackSlot.clear();
    engine::Transform* t = GetTransform();
    if (_slot) t->SetLocalPosition(_slot->Position);
    // The stopping cell is itself part of the path: empty, goblin, other piece, empty gives three
    // slots. This is settled once here; Travel hits whatever stands in a slot on arrival.
    for (const NodeIndex offset : range) {
        Slot* slot = _board ? _board->GetSlot(index + offset) : nullptr;
        if (!slot) continue;
        _attackSlot.push_back(slot);
        // Goblins and empty cells let the spit through; anything else stops it, hit.
        if (slot->Stuffing && slot->SlotType != ESlotType::Goblin) break;
    }
    if (engine::GameObject* hit = _hitObj.Get()) hit->SetActive(false);
    if (_attackSlot.empty()) {
        // Nothing to fly over (facing the edge, or no direction): the turn ends at once.
        if (engine::GameObject* bullet = _bulletObj.Get()) bullet->SetActive(false);
        Complete();
        return;
    }
    _destination = _attackSlot.back()->Position;
    if (_slot) {
        const engine::Vector3 from = _slot->Position, first = _attackSlot.front()->Position;
        // Starts 0.8 of the way to the first cell: from x = 0 toward x = 1 it begins at 0.8,
        // leaving a first leg of 0.2, or 0.02 s at speed 10.
        t->SetLocalPosition({from.x + kStartShare * (first.x - from.x), from.y + kStartShare * (first.y - from.y), from.z});
    }
    if (engine::GameObject* bullet = _bulletObj.Get()) {
        bullet->SetActive(true);
        bullet->GetTransform()->SetLocalRotationZ(BulletAngle(direction));
    }
    Travel();
}

void SnakeSpit::Travel() {
    if (IsReleased) return;
    if (_attackSlot.empty()) {
        End();
        return;
    }
    Slot* next = _attackSlot.front();
    _attackSlot.erase(_attackSlot.begin());
    engine::Transform* t = GetTransform();
    const engine::Vector3 from = t->LocalPosition(), to = next->Position;
    const float distance = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y));
    const engine::LifetimeRef life = _life.Life();
    auto arrive = [this, life, next] {
        if (!life.Alive() || IsReleased) return;
        // _owner is a plain pointer, so it is used only while its life holds; after that the spit
        // flies on without hitting.
        if (StuffingBase* piece = next->Stuffing; piece && _ownerLife.Alive() && _owner) {
            LevelPool::ShowHitEff(next->Position, {});
            if (auto* elite = dynamic_cast<EliteBoss*>(_owner)) elite->CountHit(piece);
            piece->BeAttack(_owner, 1);
            // The hit may have ended the level and released this spit.
            if (!life.Alive() || IsReleased) return;
        }
        Travel();
    };
    // Already there: arrives directly instead of starting a tween of almost no length.
    if (distance <= 1e-5f) {
        t->SetLocalPosition(to);
        arrive();
        return;
    }
    _tweener = engine::Tween::LocalMove(*t, to, distance / _speed).SetEase(engine::Ease::Linear).SetLink(life);
    _tweener.OnComplete(std::move(arrive));
}

void SnakeSpit::End() {
    if (engine::GameObject* bullet = _bulletObj.Get()) bullet->SetActive(false);
    if (engine::GameObject* hit = _hitObj.Get()) hit->SetActive(true);
    Complete();
}

void SnakeSpit::Complete() {
    const engine::LifetimeRef life = _life.Life();
    if (OnComplete) {
        // Moved out before the call, so it runs once and stays intact even if the callback
        // releases the spit, which clears OnComplete.
        std::function<void()> done = std::move(OnComplete);
        OnComplete = nullptr;
        done();
    }
    if (!life.Alive() || IsReleased) return;
    // Tied to this life: if the spit is released and taken again within the delay, the old timer
    // must not release the new flight, and IsReleased alone could not tell the two apart.
    Scheduler::Instance().AddTimer(kReleaseDelay, false, Extend::Event::Callback<>([this] { Release(); }).Under(life));
}

void SnakeSpit::Release() {
    if (IsReleased) return;
    // Set first, so a nested call returns at once; the object goes back to the pool last, when its
    // references are cleared.
    IsReleased = true;
    _tweener.Kill(false);
    _life.Release();
    OnComplete = nullptr;
    _owner = nullptr;
    _ownerLife = {};
    _lvCtrl = nullptr;
    _board = nullptr;
    _slot = nullptr;
    _attackSlot.clear();
    LevelPool::ReleaseObject(GetGameObject(), false);
}

}  // namespace GameLogic
