/*
 * Turns game events into progress of the daily tasks. Each event is matched to table rows by task
 * type, the row's counter in the player's base data is updated, and UnclaimedTaskDaily is then
 * called for that row, so the counter always comes first. Attacks are tallied per target before
 * any row is touched. A claim goes the other way: it pays out the row's rewards, then refreshes
 * the inn dot and asks for a save. Without player data nothing happens.
 */
#include "progress/TaskManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "Config/ConfigManger.h"
#include "Config/MonsterData.h"
#include "Config/TaskDailyData.h"
#include "engine/system/DateTime.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "progress/PlayerData.h"
#include "progress/ProgressLinks.h"
#include "progress/RedPointManager.h"

namespace {

const Config::TaskDailyDataConfig* TaskTable() {
    return Config::ConfigManger::Instance().GetConfig<Config::TaskDailyDataConfig>();
}

// Reads through TryGetValue, so asking for a missing key gives 0 and adds no entry.
int32_t Tally(const engine::OrderedMap<uint32_t, int32_t>& map, uint32_t key) {
    const int32_t* n = map.TryGetValue(key);
    return n ? *n : 0;
}

// Multiplied in 64 bits and then clamped: 100000 * 100000 gives 2147483647 instead of overflowing.
int SaturatingProduct(int a, int b) {
    const int64_t p = static_cast<int64_t>(a) * b;
    return static_cast<int>(std::clamp<int64_t>(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void TaskManager::Initialize() { DailyTask(); }

void TaskManager::DailyTask() {
    PlayerData* player = PlayerData::Instance();
    if (!player) return;
    // Set only once player data exists, so a resume before that does not start the reset check.
    started_ = true;
    player->baseData.CheckDailyTask();

    const engine::DateTime now = engine::DateTime::Now();
    // At 23:59:50 the next run is 11 seconds away. The extra second puts it past midnight, so the
    // check sees the new date.
    const engine::DateTime next = now.Date().AddDays(1).AddSeconds(1);  // 00:00:01 of the next day
    const Scheduler::OnScheduler again(this, &TaskManager::DailyTask, "DailyTask");
    // One roll-over timer at a time, however often this runs.
    Scheduler::Instance().RemoveTimer(again);
    Scheduler::Instance().AddTimer(static_cast<float>((next - now).TotalSeconds()), false, again);
}

void TaskManager::OnApplicationPause(bool paused) {
    if (!paused && started_) DailyTask();
}

void TaskManager::TaskSourceData(uint32_t id, int num) {
    const auto* table = TaskTable();
    PlayerData* player = PlayerData::Instance();
    if (!table || !player) return;
    const ETaskType type = num <= 0 ? ETaskType::AllConsumeSource_Daily : ETaskType::AllObtainSource_Daily;
    // The absolute value of the smallest int does not fit in an int, so that one case is replaced
    // by the largest.
    const int amount = num == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(num);
    for (const Config::TaskDailyData* row : table->GetDataByTaskTypeSource(static_cast<int32_t>(type), id)) {
        player->baseData.AddDailyTaskNum(row->ID, amount);
        player->baseData.UnclaimedTaskDaily(row->ID, row);
    }
}

// The tallies are members that are reused, so they are cleared first; otherwise the previous
// attack's hits would count again.
void TaskManager::TaskKillData(uint32_t WeaponID, const std::vector<::TaskKillData>& killlist) {
    _TaskDataSource.Clear();
    _TaskDataBlock.Clear();
    _TaskDataMonster.Clear();
    _TaskDataGoblin.Clear();
    for (const ::TaskKillData& kill : killlist) {
        switch (kill.type) {
            case ETaskKillType::Source: ++_TaskDataSource[kill.ID]; break;
            case ETaskKillType::Block: ++_TaskDataBlock[kill.ID]; break;
            // Monsters are tallied by kind, not by row: ids 1201 and 1203 both count for kind 12,
            // which is what DesValue2 of a task is compared with.
            case ETaskKillType::Monster: ++_TaskDataMonster[GetMonsterTypeId(kill.ID)]; break;
            case ETaskKillType::Goblin: ++_TaskDataGoblin[kill.ID]; break;
        }
    }
    const auto* table = TaskTable();
    PlayerData* player = PlayerData::Instance();
    if (!table || !player) return;
    PlayerDataBase& base = player->baseData;
    auto rowsOf = [&](ETaskType type) { return table->GetDataByTaskType(static_cast<int32_t>(type)); };

    // These tasks need a weapon, so the hero's path attack, with id 0, skips them.
    if (WeaponID != 0) {
        for (const auto* row : table->GetDataByTaskType(static_cast<int32_t>(ETaskType::UseWeapon_X_Kill_Y_Enemy_Daily), WeaponID)) {
            if (!_TaskDataMonster.ContainsKey(row->DesValue2)) continue;
            base.AddDailyTaskNum(row->ID, Tally(_TaskDataMonster, row->DesValue2));
            base.UnclaimedTaskDaily(row->ID, row);
        }
        for (const auto* row : rowsOf(ETaskType::UseProp)) {
            // No check for the kind here: if the attack hit none of it, 0 is added and the
            // completion call still runs.
            base.AddDailyTaskNum(row->ID, Tally(_TaskDataMonster, row->DesValue2));
            base.UnclaimedTaskDaily(row->ID, row);
        }
    }
    for (const auto& [sourceId, n] : _TaskDataSource) {
        for (const auto* row : table->GetDataByTaskTypeSource(static_cast<int32_t>(ETaskType::OneAttakSource), sourceId)) {
            // One-attack tasks hand over this attack's tally as a maximum instead of adding it, so
            // hits of separate attacks are not summed here.
            base.SetDailyTaskMaxNum(row->ID, n);
            base.UnclaimedTaskDaily(row->ID, row);
        }
    }
    if (!_TaskDataGoblin.Empty()) {
        for (const auto* row : rowsOf(ETaskType::AllKillGoblin_Daily)) {
            // Goblin records carry id 0, so key 0 holds their whole tally.
            base.AddDailyTaskNum(row->ID, Tally(_TaskDataGoblin, 0));
            base.UnclaimedTaskDaily(row->ID, row);
        }
    }
    if (!_TaskDataMonster.Empty()) {
        for (const auto* row : rowsOf(ETaskType::OneAttakMonster)) {
            if (!_TaskDataMonster.ContainsKey(row->DesValue2)) continue;
            base.SetDailyTaskMaxNum(row->ID, Tally(_TaskDataMonster, row->DesValue2));
            base.UnclaimedTaskDaily(row->ID, row);
        }
        for (const auto* row : rowsOf(ETaskType::AllKillMonster_Daily)) {
            if (!_TaskDataMonster.ContainsKey(row->DesValue2)) continue;
            base.AddDailyTaskNum(row->ID, Tally(_TaskDataMonster, row->DesValue2));
            base.UnclaimedTaskDaily(row->ID, row);
        }
    }
}

void TaskManager::OnLevelPass(int levelId) {
    const auto* table = TaskTable();
    PlayerData* player = PlayerData::Instance();
    if (!table || !player) return;
    for (const auto* row : table->GetDataByTaskType(static_cast<int32_t>(ETaskType::LevelPass))) {
        // No counter is involved: a row whose DesValue1 is this level goes straight to the
        // completion call.
        if (row->DesValue1 == levelId) player->baseData.UnclaimedTaskDaily(row->ID, row);
    }
}

bool TaskManager::GetTaskRewardDaily(uint32_t taskid, int multip) {
    PlayerData* player = PlayerData::Instance();
    // GetAwardDaily decides whether the claim counts, so it must come before any reward is given;
    // a refusal leaves materials and chests alone.
    if (!player || !player->baseData.GetAwardDaily(taskid)) return false;
    ProgressLinks::Analytics("TaskGetAward", taskid);
    if (const auto* row = Config::ConfigManger::Instance().GetData<Config::TaskDailyData>(taskid)) {
        for (const ResDrop& drop : row->DropList) player->ObtainSource(drop.SourceID, SaturatingProduct(multip, drop.SourceNum));
        for (const ResDrop& chest : row->ChestList) {
            // Chests are added one at a time: multip 2 with SourceNum 3 makes six AddChest calls.
            // A count of 0 or less adds none.
            const int count = SaturatingProduct(multip, chest.SourceNum);
            for (int i = 0; i < count; ++i) player->AddChest(chest.SourceID);
        }
    }
    // Comes after the claim has changed the task's state, so the dot goes out if this was the last
    // claimable task.
    if (RedPointManager* dots = RedPointManager::Instance()) dots->UpdateTaskDaily();
    MessageCenter::SendMessage(MessageID::UI_TASK_REWARDFINISH, taskid);
    player->SaveSoon();
    return true;
}

const Config::MonsterData* TaskManager::GetMonsterDataByTaskTarget(uint32_t desval) {
    // The reverse of GetMonsterTypeId: kind 12 gives id 1201, and 1201 / 100 is 12 again. Computed
    // in 64 bits because kinds from 42949673 up would pass the 32-bit range; those answer nullptr
    // instead of wrapping to another monster's id.
    const uint64_t id = static_cast<uint64_t>(desval) * 100 + 1;
    if (id > std::numeric_limits<uint32_t>::max()) return nullptr;
    return Config::ConfigManger::Instance().GetData<Config::MonsterData>(static_cast<uint32_t>(id));
}
