/*
 * Strikes the cells at a fixed set of offsets around the hero. Enter loads and shows these
 * offsets, and StartFight plays the weapon's clip with two callbacks: one hits the cells through
 * AttackSlot, the other reports the kills and schedules UseEquipmentComplete. Exit removes that
 * timer if it is still pending, then closes the range display.
 */
#include "board/PState_PeachSword.h"

#include "Config/Const.h"
#include "Config/CurveConfig.h"
#include "Config/EquipData.h"
#include "Config/ScriptableConfigManager.h"
#include "board/BoardCamera.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "board/PathSeam.h"
#include "board/RangeDisplayer.h"
#include "board/Slot.h"
#include "engine/core/Transform.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "progress/TaskManager.h"
#include "tutorial/GuideLineManager.h"
#include "units/PlayerUnit.h"
#include "units/UnitSound.h"

namespace GameLogic {

PState_PeachSword::PState_PeachSword(LevelControl* lvCont, BoardFSM* fsm) : PState_UseEquipmentBase(lvCont, fsm, kWeaponId) {}

void PState_PeachSword::Enter() {
    PState_UseEquipmentBase::Enter();
    // The range table is read at each entry (it may not be loaded when the state is made).
    const std::vector<NodeIndex>* range = ScriptableConfigManager::Instance().GetRangeConfig(Const::RangeName::fangxing_1);
    // Without a table the range is empty: the strike still plays and is paid for as usual, but
    // hits nothing.
    _attackRange = range ? *range : std::vector<NodeIndex>{};
    PathSeam::CleanSelected();
    ListenFight();
    MessageCenter::SendMessage(MessageID::UI_GAME_CHANGE_STEP, -2, std::string());
    if (_player && _player->Slot)
        if (RangeDisplayer* ranges = RangeDisplayer::Instance())
            ranges->ShowRange(_player->Slot->Position, _player->Slot->Index, _attackRange, ERangeColor::White);
}

void PState_PeachSword::StartFight() {
    PlayUnitSound(Const::Sound::skill_wood);
    DisableUsingItemCancel();
    if (GuideLineManager::Instance().CurMainLineGuideID() != static_cast<int>(GuideLineID::GuideLineUseWeapon)) SpendDurability();
    // Taken when the strike begins, so the delayed completion is tied to this entry and not to a
    // later one.
    const engine::LifetimeRef life = EntryLife();
    auto onAttack = [this] {
        if (BoardCamera* camera = LevelManager::Instance().BoardCamera()) camera->ShortShake();
        if (!_player || !_player->Slot) return;
        // The slot is read again at each attack event and the offsets are added to it: with the
        // hero on (3,3), offset (-1,1) hits (2,4).
        const NodeIndex hero = _player->Slot->Index;
        for (const NodeIndex& offset : _attackRange) AttackSlot(hero + offset);
    };
    auto onComplete = [this, life] {
        // Reported once when the clip ends, not once per attack event.
        if (TaskManager* tasks = TaskManager::Instance()) tasks->TaskKillData(WeaponId(), _taskKillDataList);
        HeroIdle();
        CurveConfig* curves = CurveConfig::Instance();
        // Without the curve config the delay is 0, yet completion still goes through the
        // scheduler.
        const float delay = curves ? curves->AttackCompleteDelay : 0.0f;
        // The callback empties _completeTimer before completing, so an Exit caused by the
        // completion finds no timer to remove.
        _completeTimer = Extend::Event::Callback<>(this, "UseEquipmentComplete", [this] {
                             _completeTimer = {};
                             UseEquipmentComplete();
                         }).Under(life);
        Scheduler::Instance().AddTimer(delay, false, _completeTimer);
    };
    PlayHeroAttack(_equipData ? _equipData->AttackAnim : std::string(), onAttack, onComplete, false);
}

void PState_PeachSword::AttackSlot(NodeIndex index) {
    // Near an edge part of the range lies outside the board: from (0,0), offset (-1,0) gives
    // (-1,0), which is dropped before the slot lookup.
    if (!CommonFunction::IsNodeIndexValid(index) || !_board) return;
    Slot* slot = _board->GetSlot(index);
    if (!slot || !slot->Stuffing) return;
    // The hit direction runs from the hero to the piece: a hero at x 1 and a slot at x 3 give 2.
    // Without a hero transform it is measured from the default vector.
    const engine::Vector3 own = _player && _player->Trans ? _player->Trans->LocalPosition() : engine::Vector3{};
    HitSlot(slot, {slot->Position.x - own.x, slot->Position.y - own.y});
}

void PState_PeachSword::Exit() {
    // Leaving during the pause after the clip drops the pending completion, which would otherwise
    // belong to a weapon no longer in use.
    if (!_completeTimer.Empty()) Scheduler::Instance().RemoveTimer(_completeTimer);
    _completeTimer = {};
    if (RangeDisplayer* ranges = RangeDisplayer::Instance()) ranges->CloseRange();
    MessageCenter::SendMessage(MessageID::UI_GAME_CHANGE_STEP, 0, std::string());
    PState_UseEquipmentBase::Exit();
}

}  // namespace GameLogic
