/*
 * Places a pooled spike on a cell, lets it hit whatever stands there and removes it when its clip
 * ends. CreateSpikeweed binds the weed to its slot and owner, StartAttack strikes and starts the
 * clip, and Complete runs the callback and then Release. IsReleased guards each of these later
 * steps, so a weed that has gone does nothing more.
 */
#include "units/SpikeWeed.h"

#include "board/BoardRoot.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"
#include "units/IPlantOwner.h"
#include "units/StuffingBase.h"

namespace GameLogic {

SpikeWeed* SpikeWeed::CreateSpikeweed(LevelControl* lvCtrl, StuffingBase* owner, NodeIndex cell) {
    LevelBoard* board = lvCtrl ? lvCtrl->LevelBoard.get() : nullptr;
    GameLogic::Slot* slot = board ? board->GetSlot(cell) : nullptr;
    if (!slot) return nullptr;
    engine::GameObject* parent = board->BoardRoot && board->BoardRoot->StuffingTrans ? board->BoardRoot->StuffingTrans->GetGameObject() : nullptr;
    engine::GameObject* obj = LevelPool::Instance(ABSourcePath::GetMonsterPath(kTemplate), parent, EAllocType::Temp);
    if (!obj) {
        MDebug::LogError(std::string("SpikeWeed: template \"") + kTemplate + "\" could not be instanced");
        return nullptr;
    }
    auto* weed = obj->GetComponent<SpikeWeed>();
    if (!weed) {
        MDebug::LogError(std::string("SpikeWeed: template \"") + kTemplate + "\" has no SpikeWeed component");
        LevelPool::ReleaseObject(obj, true);
        return nullptr;
    }
    weed->_lvCtrl = lvCtrl;
    weed->_board = board;
    weed->_index = cell;
    weed->_slot = slot;
    weed->_owner = owner;
    // The raw owner pointer is followed only while this token is alive, since the owner may be
    // released before the weed strikes.
    weed->_ownerLife = owner ? owner->Life() : engine::LifetimeRef{};
    weed->_anim = obj->GetComponentInChildren<engine::SkeletalAnimation>(true);
    // Release leaves the flag true, and StartAttack would return at once on a reused object
    // without this.
    weed->IsReleased = false;
    if (engine::Transform* t = obj->GetTransform()) t->SetLocalPosition(slot->Position);
    return weed;
}

void SpikeWeed::StartAttack(std::function<void()> onComplete) {
    if (IsReleased) return;
    _onComplete = std::move(onComplete);
    const engine::LifetimeRef self = Life();
    // Read at strike time, so the piece hit is the one in the slot now, not the one there at
    // creation.
    StuffingBase* target = _slot ? _slot->Stuffing : nullptr;
    if (target && _slot && !AttackAvoidType(_slot->SlotType)) {
        LevelPool::ShowHitEff(_slot->Position, {0, 0});
        StuffingBase* owner = _ownerLife.Alive() ? _owner : nullptr;
        CountEnemyHit(owner, target);
        target->BeAttack(owner, 1);
        if (!self.Alive() || IsReleased) return;  // the hit ended the level and took the weed with it
    }
    engine::SkeletalAnimation* anim = _anim.Get();
    engine::TrackEntry* entry = anim && anim->Data() && anim->Data()->FindAnimation(kAnim) ? anim->SetAnimation(0, kAnim, false) : nullptr;
    if (!entry) {
        Complete();  // nothing to watch: done at once
        return;
    }
    // Registered under the weed's own lifetime, because the lambda captures a bare this.
    entry->AddComplete([this](engine::TrackEntry&) { Complete(); }, self);
}

void SpikeWeed::Complete() {
    if (IsReleased) return;
    const engine::LifetimeRef self = Life();
    // Moved out first, so the running function survives a Release from inside it, which clears
    // _onComplete.
    if (auto done = std::move(_onComplete)) done();
    // The callback may have destroyed the weed; the token is a local copy and can still be asked.
    if (self.Alive()) Release();
}

void SpikeWeed::Release() {
    if (IsReleased) return;
    // Set before the object is handed back, so a nested call returns at the guard above.
    IsReleased = true;
    _onComplete = nullptr;
    _slot = nullptr;
    _owner = nullptr;
    if (engine::GameObject* obj = GetGameObject()) LevelPool::ReleaseObject(obj, true);
}

}  // namespace GameLogic
