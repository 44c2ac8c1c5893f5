/*
 * Takes the exit door from closed through open to broken. Init closes it, Open shows the opening,
 * and a hit by the player goes through BeAttack to BeKill, which tells the board and the level.
 * Open also stores the effect position that BeKill reuses, so it should run before the door is
 * broken.
 */
#include "units/DoorUnit.h"

#include "Config/Const.h"
#include "board/BoardCamera.h"
#include "board/BoardRoot.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "units/PlayerUnit.h"
#include "units/UnitSound.h"
#include "units/anim/AnimComp_Animator.h"

namespace GameLogic {

void DoorUnit::Init(engine::GameObject* gobj, LevelControl* lvCtrl) {
    StuffingType = ESlotType::Door;
    UnitColor = EUnitColor::None;
    StuffingBase::Init(gobj, lvCtrl);
    MaxHp = CurHp = 1;
    IncPlayerAttack = 1;
    IsLineBreaker = true;
    IsSelectChangeScale = false;
    if (Anim) Anim->Play("close", false);
}

std::unique_ptr<AnimComp> DoorUnit::NewAnimComp(engine::GameObject* gobj) { return std::make_unique<AnimComp_Animator>(gobj); }

void DoorUnit::Open() {
    GameLogic::Slot* doorSlot = nullptr;
    if (_lvCtrl && _lvCtrl->LevelBoard && _lvCtrl->LevelBoard->BoardRoot) doorSlot = _lvCtrl->LevelBoard->BoardRoot->SlotDoor.Get();
    // Without a door slot the effect starts from the origin; the level's DoorCenterOffset is added
    // only when there is level data.
    _doorEffPos = doorSlot ? doorSlot->Position : engine::Vector3{};
    if (_lvCtrl && _lvCtrl->LevelData) {
        _doorEffPos = _doorEffPos + _lvCtrl->LevelData->DoorCenterOffset;
        LevelPool::BurstDebris(LevelPool::ShowSingleEff(ESingleEffectTag::DoorOpen, _lvCtrl->LevelData->Eff_DoorOpen, _doorEffPos), {0, 0});
    }
    PlayUnitSound(Const::Sound::door_open);
    if (BoardCamera* camera = BoardCamera::Instance()) camera->LongShake();
    UnitColor = EUnitColor::Last;
    if (Slot) Slot->UnitColor = EUnitColor::Last;
    if (Anim) Anim->Play("open", false);
}

bool DoorUnit::BeAttack(StuffingBase* from, int) {
    if (IsDead) return false;  // broken: nothing more until the next Init
    // The cast also fails for a null attacker. The attack value is ignored, so one hit by the
    // player is enough.
    if (!dynamic_cast<PlayerUnit*>(from)) return false;
    BeKill(from);
    return true;
}

void DoorUnit::BeKill(StuffingBase*) {
    // Set before anything else, so a further hit during the steps below is turned away by
    // BeAttack.
    IsDead = true;
    if (_lvCtrl && _lvCtrl->LevelData)
        LevelPool::BurstDebris(LevelPool::ShowSingleEff(ESingleEffectTag::DoorBroken, _lvCtrl->LevelData->Eff_DoorBroken, _doorEffPos), {0, 0});
    PlayUnitSound(Const::Sound::door_break);
    if (_lvCtrl && _lvCtrl->LevelBoard) _lvCtrl->LevelBoard->BrokenDoor();
    // The object is only hidden here, not released, because later levels use the same door.
    if (engine::GameObject* obj = Gobj.Get()) obj->SetActive(false);
    if (Slot) Slot->Pop();
    if (_lvCtrl) _lvCtrl->OnEnemyKill(this);
}

void DoorUnit::OnRelease() {
    if (engine::GameObject* obj = Gobj.Get()) LevelPool::ReleaseObject(obj, true);
}

}  // namespace GameLogic
