/*
 * Sends the hero dashing along a straight or diagonal line that the player picks by pointing at a
 * cell. While picking, SelectionOne calls JudgeSelectFunc, which rebuilds _attackRange as offsets
 * from the hero. StartFight turns them into board cells and plays the start clip; AttackMove then
 * takes one cell after another, with a tween for each, until the list is empty and the end clip
 * completes the weapon. Exit cleans up from whichever stage was reached.
 */
#include "board/PState_TreasuredSword.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Config/Const.h"
#include "Config/EquipData.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/PathSeam.h"
#include "board/RangeDisplayer.h"
#include "board/SelectionOne.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "progress/TaskManager.h"
#include "resources/ABSourcePath.h"
#include "screens/HintManager.h"
#include "units/PlayerUnit.h"
#include "units/UnitSound.h"

namespace GameLogic {

PState_TreasuredSword::PState_TreasuredSword(LevelControl* lvCont, BoardFSM* fsm) : PState_UseEquipmentBase(lvCont, fsm, kWeaponId) {}

void PState_TreasuredSword::Enter() {
    PState_UseEquipmentBase::Enter();
    PathSeam::CleanSelected();
    // Offsets from an earlier use would let the fight button strike before a line has been picked.
    _attackRange.clear();
    if (SelectionOne* picker = SelectionOne::Instance())
        picker->BeginSelection([this](Slot* slot, std::string& tip) { return JudgeSelectFunc(slot, tip); });
    ShowFightTip(false);
    ListenFight();
    engine::GameObject* hero = _player ? _player->Gobj.Get() : nullptr;
    const engine::LifetimeRef life = EntryLife();
    // Reset before the request, because the callback may already run inside InstanceAsync. An id
    // kept afterwards means a load under way, which Exit cancels.
    _effectObjLoadingID = 0;
    const uint32_t id = LevelPool::Objects().InstanceAsync(
        ABSourcePath::GetLevelPrefabPath(EFF_NAME), hero, EAllocType::Temp,
        [this, life](engine::GameObject* obj) {
            if (!life.Alive()) return;
            _effectObjLoadingID = 0;
            _effectObj = obj;
        },
        life);
    // 0: done already (the callback has run); else still loading.
    if (id != 0 && !_effectObj) _effectObjLoadingID = id;
}

void PState_TreasuredSword::Update() {
    if (SelectionOne* picker = SelectionOne::Instance()) picker->UpdateByState();
}

// Tells whether the dash reaches the picked cell and, as a side effect, rebuilds the range. A cell
// off the eight lines returns false and leaves the last line in place, so that line can still be
// fought.
bool PState_TreasuredSword::JudgeSelectFunc(Slot* slot, std::string& tipIcon) {
    tipIcon.clear();
    if (!slot || !_player || !_player->Slot || !_board) return false;
    const NodeIndex hero = _player->Slot->Index;
    const NodeIndex d = slot->Index - hero;
    const int ax = std::abs(d.x), ay = std::abs(d.y);
    // An offset of (2,-2) or (0,3) is on a line, (2,1) is not. The first test excludes the hero's
    // own cell, which also keeps the division by n below from dividing by zero.
    const bool onLine = (ax != 0 || ay != 0) && (ax == 0 || ay == 0 || ax == ay);
    if (onLine) {
        _attackRange.clear();
        const int n = std::max(ax, ay);
        // The unit step along the line: (-3,3) with n = 3 gives (-1,1).
        const NodeIndex u = d / n;
        // The loop ends before this value, so it walks up to and including the picked cell, but at
        // most MAX_STEP - 1 cells.
        const int last = std::min(MAX_STEP, n + 1);
        for (int i = 1; i < last; ++i) {
            const NodeIndex offset = u * i;
            const NodeIndex cell = hero + offset;
            if (!CommonFunction::IsNodeIndexValid(cell)) break;
            Slot* s = _board->GetSlot(cell);
            if (!s) break;
            if (s->CanEliteMoveIn()) {
                _attackRange.push_back(offset);
                continue;
            }
            if (s->Stuffing) {
                // One hit point lets the dash go on through the piece; two or more make it the
                // last cell, and zero or less ends the line before it. Pieces with 1, 1 and 3
                // points in a row give three cells and then stop.
                const int hp = s->Stuffing->CurHp;
                if (hp <= 0) break;
                _attackRange.push_back(offset);
                if (hp >= 2) break;
                continue;
            }
            // Nothing to strike and no way in (a cell that rejects monsters): passed over.
        }
    }
    // The picked cell can lie beyond the piece that stops the dash. With a 3-point piece at step 2
    // and a pick at step 4, the range holds at most two offsets and the pick is not valid, yet the
    // fight stays possible.
    const bool valid = std::find(_attackRange.begin(), _attackRange.end(), d) != _attackRange.end();
    ShowFightTip(!_attackRange.empty());
    if (RangeDisplayer* ranges = RangeDisplayer::Instance())
        ranges->ShowRange(_player->Slot->Position, hero, _attackRange, ERangeColor::White);
    return valid;
}

void PState_TreasuredSword::ShowFightTip(bool state) { MessageCenter::SendMessage(MessageID::UI_GAME_CHANGE_STEP, state ? -2 : -1, std::string()); }

void PState_TreasuredSword::SetAttackAnimName(EDirection dir, std::string& attackStartName, std::string& attackName, const std::string& startBase,
                                              const std::string& dashBase) {
    // Left and right share "_L", and StartFight sets the hero's scale by direction. Directions not
    // listed here use the base names without a suffix.
    const char* suffix = "";
    switch (dir) {
        case EDirection::Left:
        case EDirection::Right: suffix = "_L"; break;
        case EDirection::Up: suffix = "_U"; break;
        case EDirection::Down: suffix = "_D"; break;
        default: break;
    }
    attackStartName = startBase + suffix;
    attackName = dashBase + suffix;
}

void PState_TreasuredSword::StartFight() {
    // Besides giving the hint, this guard makes the front() call below valid.
    if (_attackRange.empty()) {
        HintManager::Instance().ShowHint(kNoLineHint);
        ListenFight();  // the fight has not started: the button still works
        return;
    }
    PlayUnitSound(Const::Sound::skill_diamond);
    DisableUsingItemCancel();
    // All offsets share one unit step, so the first gives the direction of the whole dash.
    const NodeIndex first = _attackRange.front();
    std::string startName, dashName;
    SetAttackAnimName(CommonFunction::GetDirectionByOffset(first), startName, dashName, _equipData ? _equipData->AttackStartAnim : std::string(),
                      _equipData ? _equipData->AttackAnim : std::string());
    SpendDurability();
    // Selection must end before the offsets are converted below, since another call of
    // JudgeSelectFunc would refill the list with offsets.
    if (SelectionOne* picker = SelectionOne::Instance()) picker->StopSelection();
    if (engine::Transform* t = _player ? _player->Trans.Get() : nullptr) t->SetLocalScale(CommonFunction::GetDirScale(t->LocalScale(), first));
    const NodeIndex hero = _player && _player->Slot ? _player->Slot->Index : NodeIndex::Zero;
    // From here on the list holds board cells: hero (2,2) with offsets (0,1) and (0,2) gives (2,3)
    // and (2,4). The hero changes slots during the dash, so offsets from his current slot would
    // drift.
    for (NodeIndex& cell : _attackRange) cell = hero + cell;
    // The dash name is captured by value, because the local strings are gone when the start clip
    // ends.
    PlayHeroAttack(startName, nullptr,
                   [this, dashName] {
                       PlayHeroAttack(dashName, nullptr, nullptr, true);
                       AttackMove();
                   },
                   false);
}

void PState_TreasuredSword::AttackMove() {
    // The start clip may end after the state was left; the dash must not begin then.
    if (!_player || !IsCurrent()) return;
    engine::Transform* t = _player->Trans.Get();
    if (_attackRange.empty() || !t || !_board) {
        // The end of the dash, also taken when the transform or the board is missing, so the
        // weapon still completes.
        _attackRange.clear();
        if (TaskManager* tasks = TaskManager::Instance()) tasks->TaskKillData(WeaponId(), _taskKillDataList);
        if (t) {
            engine::Vector3 scale = t->LocalScale();
            // Undoes the mirroring that StartFight may have applied for the direction.
            scale.x = std::fabs(scale.x);
            t->SetLocalScale(scale);
        }
        PlayHeroAttack(_equipData ? _equipData->AttackEndAnim : std::string(), nullptr,
                       [this] {
                           HeroIdle();
                           UseEquipmentComplete();
                       },
                       false);
        return;
    }
    const NodeIndex cell = _attackRange.front();
    // Removed before the move, so each call shortens the list and the chain of calls ends. A cell
    // without a slot is simply passed over.
    _attackRange.erase(_attackRange.begin());
    Slot* slot = _board->GetSlot(cell);
    if (!slot) {
        AttackMove();
        return;
    }
    const engine::Vector3 from = t->LocalPosition();
    const float dx = slot->Position.x - from.x, dy = slot->Position.y - from.y;
    // Equal speed for all steps: an offset of 3 by 4 units is 5 long and takes 5 / _speed, so a
    // diagonal step takes longer than a straight one.
    const float duration = std::sqrt(dx * dx + dy * dy) / _speed;
    const engine::LifetimeRef life = EntryLife();
    _tweener = engine::Tween::LocalMove(*t, slot->Position, duration);
    _tweener.SetEase(engine::Ease::Linear).SetLink(life).OnComplete([this, life, slot] {
        if (!life.Alive() || !_player) return;
        // The hit comes before the IsEmpty test, because it may clear the slot that the hero then
        // moves into.
        if (slot->Stuffing && slot->Stuffing != _player) HitSlot(slot, {0.0f, 0.0f});
        if (slot->IsEmpty()) {
            // Popped from the old slot first, so the hero is never held by two slots.
            if (_player->Slot) _player->Slot->Pop();
            slot->Push(_player);
        } else if (_player->Slot && _player->Trans) {
            // The piece survived, so the hero goes back to the slot he still holds.
            _player->Trans->SetLocalPosition(_player->Slot->Position);
        }
        AttackMove();
    });
}

void PState_TreasuredSword::Exit() {
    // The effect is either still loading, and its load is cancelled, or already there, and it goes
    // back to the pool below.
    if (_effectObjLoadingID != 0) LevelPool::Objects().CancelLoad(_effectObjLoadingID);
    _effectObjLoadingID = 0;
    if (engine::GameObject* effect = _effectObj.Get()) LevelPool::ReleaseObject(effect, false);
    _effectObj.Reset();
    _tweener.Kill(false);
    MessageCenter::SendMessage(MessageID::UI_GAME_CHANGE_STEP, 0, std::string());
    if (RangeDisplayer* ranges = RangeDisplayer::Instance()) ranges->CloseRange();
    if (SelectionOne* picker = SelectionOne::Instance()) picker->StopSelection();
    PState_UseEquipmentBase::Exit();
}

}  // namespace GameLogic
