/*
 * Arms the shovel in Enter, gives the turn back on the first Update and then waits for a fight or
 * cancel message with its listeners still on. _armed marks that wait; firing, cancelling and
 * Disarm each clear it and call EndEntry.
 */
#include "board/PState_LuoYangShovel.h"

#include <memory>

#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "units/PlayerUnit.h"
#include "units/buff/BuffManager.h"
#include "units/buff/MultiDropBuff.h"

namespace GameLogic {

PState_LuoYangShovel::PState_LuoYangShovel(LevelControl* lvCont, BoardFSM* fsm) : PState_UseEquipmentBase(lvCont, fsm, kWeaponId) {}

void PState_LuoYangShovel::Enter() {
    PState_UseEquipmentBase::Enter();
    _armed = true;
    ListenFight();
}

void PState_LuoYangShovel::Update() {
    if (IsCurrent()) Perform(EBDTranslation::UseEquipmentComplete);
}

void PState_LuoYangShovel::StartFight() {
    DisableUsingItemCancel();
    // Ends the fight listener before anything is spent, so a second tap cannot pay or add the buff
    // again. Without a live hero the durability is still spent, but no buff is added.
    StopListenFight();
    SpendDurability();
    if (PlayerUnit* hero = LiveHero()) BuffManager::Instance().AddBuff(std::make_unique<Buff::MultiDropStone>(hero));
    UseEquipmentComplete();
}

void PState_LuoYangShovel::UseEquipmentComplete() {
    MessageCenter::SendMessage(MessageID::BOARD_COMPLETE_USE_EQUIPMENT, WeaponId());
    if (PlayerUnit* hero = LiveHero()) hero->IsSkillEffecting = false;
    // Fired: nothing of this arming listens any more (a later cancel is another weapon's).
    _armed = false;
    EndEntry();
}

void PState_LuoYangShovel::CancelUseEquipment(uint32_t) {
    CloseSkillTip();
    _armed = false;
    EndEntry();
    if (PlayerUnit* hero = LiveHero()) hero->IsSkillEffecting = false;
    HeroIdle();
}

void PState_LuoYangShovel::Disarm() {
    // When nothing is armed, the tip and the hero's skill flag may belong to another weapon, so
    // they stay untouched.
    if (!_armed) return;
    _armed = false;
    EndEntry();
    CloseSkillTip();
    if (PlayerUnit* hero = LiveHero()) hero->IsSkillEffecting = false;
}

}  // namespace GameLogic
