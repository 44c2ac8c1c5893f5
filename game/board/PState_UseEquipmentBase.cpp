/*
 * Carries an equipment skill through its shared steps, from entry to strike to cancel or
 * completion. Enter renews the entry's lifetime and caches the hero, its animation player and the
 * weapon's row, which later steps read. Listeners and animation callbacks hang on that lifetime,
 * so ending it silences them. The strike itself is left to the derived skill's StartFight, which
 * can be built from the helpers here. Cancel and completion both end by asking the state machine
 * for a transition.
 */
#include "board/PState_UseEquipmentBase.h"

#include "Config/ConfigManger.h"
#include "Config/EquipData.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/screens/UIManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerManager.h"
#include "screens/SkillTipUI.h"
#include "units/PlayerUnit.h"
#include "units/anim/AnimComp_Player.h"

namespace GameLogic {

using Extend::Event::Callback;

PState_UseEquipmentBase::PState_UseEquipmentBase(LevelControl* lvCont, BoardFSM* fsm, uint32_t weaponId)
    : BDStateBase(lvCont, fsm), _weaponId(weaponId) {}

void PState_UseEquipmentBase::Enter() {
    // Released before anything is registered, so listeners and callbacks of an earlier entry
    // cannot mix with those of this one.
    _entryLife.Release();
    _fightLife.Release();
    _taskKillDataList.clear();
    // Read at every entry: the tables may have been read again since the state was made.
    _equipData = Config::ConfigManger::Instance().GetData<Config::EquipData>(_weaponId);
    PlayerManager::Instance().UpdateLatestEquipment(_weaponId);
    _player = _lvCont ? _lvCont->Player : nullptr;
    _playerLife = _player ? _player->Life() : engine::LifetimeRef{};
    // Null without a hero or when its Anim is of another type; PlayHeroAttack then strikes without
    // a clip.
    _playerAnim = _player ? dynamic_cast<AnimComp_Player*>(_player->Anim.get()) : nullptr;
    if (_player) _player->IsSkillEffecting = true;
    if (_playerAnim) _playerAnim->PlaySkillReady();
    MessageCenter::AddListener(MessageID::BOARD_CANCEL_USE_EQUIPMENT,
                               Callback<uint32_t>(this, "CancelUseEquipment", [this](uint32_t id) { CancelUseEquipment(id); }).Under(EntryLife()));
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_FIGHT, true);
    const std::string text = _equipData ? CommonFunction::GetStringData(_equipData->FightDesID) : std::string();
    UIManager::Instance().ShowGameUI(SkillTipUI::NAME, {text});
}

void PState_UseEquipmentBase::Exit() {
    // The kill records end with the state, so KillRecords must be read before the exit.
    _taskKillDataList.clear();
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_FIGHT, false);
    EndEntry();
}

void PState_UseEquipmentBase::EndEntry() {
    _fightLife.Release();
    _entryLife.Release();
}

void PState_UseEquipmentBase::CloseSkillTip() { UIManager::Instance().CloseGameUI(SkillTipUI::NAME); }

void PState_UseEquipmentBase::DisableUsingItemCancel() {
    CloseSkillTip();
    MessageCenter::SendMessage(MessageID::BOARD_USE_EQUIPMENT_DISABLECANCEL);
}

void PState_UseEquipmentBase::CancelUseEquipment(uint32_t) {
    CloseSkillTip();
    // Undoes the flag set in Enter, through LiveHero because the hero may have been released since
    // then.
    if (PlayerUnit* hero = LiveHero()) hero->IsSkillEffecting = false;
    HeroIdle();
    Perform(EBDTranslation::UseEquipmentCancel);
}

void PState_UseEquipmentBase::UseEquipmentComplete() {
    if (PlayerUnit* hero = LiveHero()) hero->IsSkillEffecting = false;
    // Sent before the transition, while the kill records still exist.
    MessageCenter::SendMessage(MessageID::BOARD_COMPLETE_USE_EQUIPMENT, _weaponId);
    Perform(EBDTranslation::UseEquipmentComplete);
}

void PState_UseEquipmentBase::ListenFight() {
    // Drops an earlier fight listener first, so calling this twice in one entry still leaves a
    // single listener.
    _fightLife.Release();
    const engine::LifetimeRef fight = _fightLife.Life();
    MessageCenter::AddListener(MessageID::BOARD_START_FIGHT, Callback<>(this, "StartFight", [this, fight] {
                                                                 if (!fight.Alive()) return;
                                                                 // Released before StartFight rather than after it: a
                                                                 // StartFight that calls ListenFight again would
                                                                 // otherwise lose its new listener.
                                                                 _fightLife.Release();  // once per entry
                                                                 StartFight();
                                                             }).Under(fight).Under(EntryLife()));
}

void PState_UseEquipmentBase::SpendDurability() {
    if (PlayerData* player = PlayerData::Instance()) player->ChangeWeaponDurability(_weaponId, -1);
}

void PState_UseEquipmentBase::HitSlot(Slot* slot, engine::Vector2 direction) {
    if (!slot || !slot->Stuffing) return;
    StuffingBase* unit = slot->Stuffing;
    // Read before the hit, because the kill record needs the type the cell had when it was struck.
    const ESlotType kind = slot->SlotType;
    LevelPool::ShowHitEff(slot->Position, direction);
    unit->BeAttack(_player, 1);
    TaskKillData record;
    if (unit->IsDead && CommonFunction::CreateTaskKillData(kind, unit, record)) _taskKillDataList.push_back(record);
}

void PState_UseEquipmentBase::PlayHeroAttack(const std::string& name, std::function<void()> onAttack, std::function<void()> onComplete,
                                             bool loop) {
    const engine::LifetimeRef life = EntryLife();
    auto guard = [life](std::function<void()> fn) -> AnimCallback {
        // An empty function is passed on as null; wrapping it would hide that and throw when
        // called. Others are wrapped to test the entry's lifetime at the moment of the call.
        if (!fn) return nullptr;
        return [life, fn = std::move(fn)] {
            if (life.Alive()) fn();
        };
    };
    engine::SkeletalAnimation* skeletal = _playerAnim ? _playerAnim->GetSkeletalAnimation() : nullptr;
    if (!skeletal || !skeletal->Data() || !skeletal->Data()->FindAnimation(name)) {
        // No clip to play: the strike acts once and ends at once.
        if (onAttack) onAttack();
        // Both callbacks run inside this call here, and onAttack may itself end the entry, so the
        // lifetime is tested again before onComplete.
        if (onComplete && life.Alive()) onComplete();
        return;
    }
    _playerAnim->PlayAttack(name, guard(std::move(onAttack)), guard(std::move(onComplete)), loop);
}

void PState_UseEquipmentBase::HeroIdle() {
    // _playerAnim is a raw pointer taken from the hero at entry, so it is used only while the hero
    // is alive.
    if (_playerAnim && LiveHero()) _playerAnim->PlayIdle();
}

}  // namespace GameLogic
