// The daily-task operations of PlayerDataBase: the reset, the counters and the completion test.
#include <algorithm>
#include <vector>

#include "Config/ConfigManger.h"
#include "Config/TaskDailyData.h"
#include "framework/states/MDebug.h"
#include "progress/PlayerData.h"
#include "progress/PlayerDataRecords.h"
#include "progress/ProgressLinks.h"
#include "progress/ProgressMath.h"
#include "progress/RedPointManager.h"
#include "progress/TaskManager.h"

namespace {

// Both callers cope with a null table: the reset then leaves today's list empty, so it is due
// again on the next check, and the finish-all test simply returns.
const Config::TaskDailyDataConfig* TaskTable() {
    return Config::ConfigManger::Instance().GetConfig<Config::TaskDailyDataConfig>();
}

// Compares calendar dates, not elapsed time: 23:59 and 00:01 two minutes later are different days,
// while 00:01 and 23:59 of one date are the same.
bool SameDay(const engine::DateTime& a, const engine::DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

}  // namespace

void PlayerDataBase::CheckDailyTask() {
    const engine::DateTime now = engine::DateTime::Now();
    // A reset time after now (the device clock was set back) never makes a reset due.
    const bool due = DailyTaskList.Empty() || (DTDailyTime <= now && !SameDay(DTDailyTime, now));
    if (due) {
        DailyTaskList.Clear();
        // The counters must go together with the list. A leftover counter would make OnTaskUnlock
        // return early, and the task would miss its first test.
        DailyTaskDataCount.Clear();
        DTDailyTime = now;
        if (const auto* table = TaskTable()) {
            for (const Config::TaskDailyData* row : table->GetDataList()) {
                // The guide task is the exception: it enters the list already Unclaimed, and only
                // while the guide is at 2 or below and no guide chest is queued. Otherwise it is
                // left out of today's list. With no PlayerData instance the chest count is taken
                // as 0.
                if (row->ID != TaskManager::GuideTaskId) {
                    DailyTaskList.Set(row->ID, ETaskState::Unlock);
                    continue;
                }
                const PlayerData* player = PlayerData::Instance();
                const int guideChests = player ? player->GetChestNum(TaskManager::GuideChestID) : 0;
                if (CurMainLineGuideID <= 2 && guideChests == 0) DailyTaskList.Set(row->ID, ETaskState::Unclaimed);
            }
        }
        if (RedPointManager* dots = RedPointManager::Instance()) dots->SetUpdateTaskDailyInn(true);
    }
    // Ids first: the tests below change states while the loop runs.
    std::vector<uint32_t> ids;
    for (const auto& entry : DailyTaskList) ids.push_back(entry.first);
    // The state is read per step, because completing one task can also complete the finish-all
    // task. Tasks that already have a counter fall through OnTaskUnlock untouched, so repeated
    // calls on the same day are harmless.
    for (uint32_t id : ids) OnTaskUnlock(id, GetDailyCurState(id));
}

ETaskState PlayerDataBase::GetDailyCurState(uint32_t taskid) const {
    const ETaskState* state = DailyTaskList.TryGetValue(taskid);
    return state ? *state : ETaskState::Unlock;
}

// Not const, since the lookup inserts a missing entry. OnTaskUnlock takes an existing entry to
// mean that the task has already started.
int PlayerDataBase::GetDailyCurValue(uint32_t taskid) { return DailyTaskDataCount[taskid]; }

void PlayerDataBase::AddDailyTaskNum(uint32_t taskid, int num) {
    if (!DailyTaskList.ContainsKey(taskid)) return;
    int32_t& count = DailyTaskDataCount[taskid];
    // Only the counter moves here; the state changes when UnclaimedTaskDaily is next called for
    // the task.
    count = ProgressMath::SaturatingAdd(count, num);
}

void PlayerDataBase::SetDailyTaskMaxNum(uint32_t taskid, int num) {
    if (!DailyTaskList.ContainsKey(taskid)) return;
    int32_t& count = DailyTaskDataCount[taskid];
    // For goals about a best value: a counter of 5 stays 5 when num is 3 and becomes 8 when num is
    // 8.
    count = std::max(count, num);
}

void PlayerDataBase::UnclaimedTaskDaily(uint32_t taskid, const Config::TaskDailyData* row) {
    // Only today's tasks can complete: a counter read for another task does not make it one.
    if (!row || !DailyTaskList.ContainsKey(taskid) || GetDailyCurState(taskid) != ETaskState::Unlock) return;
    // No counter means that OnTaskUnlock has not started the task yet; it runs this test itself
    // once it has added one.
    const int32_t* count = DailyTaskDataCount.TryGetValue(taskid);
    if (!count) return;
    bool done = false;
    switch (static_cast<ETaskType>(row->Type)) {
        case ETaskType::OneAttakSource:
        case ETaskType::OneAttakMonster:
        case ETaskType::AllKillMonster_History:
        case ETaskType::UseProp:
        case ETaskType::UseWeapon_X_Kill_Y_Enemy_Daily:
        case ETaskType::AllKillGoblin_Daily:
        case ETaskType::AllKillMonster_Daily:
        case ETaskType::AllConsumeSource_Daily:
        case ETaskType::AllObtainSource_Daily: done = *count >= row->DesValue1; break;
        // The counter's value plays no part here; DesValue1 names the level to look up.
        case ETaskType::LevelPass: done = ProgressLinks::IsLevelPass(row->DesValue1); break;
        case ETaskType::AllFinished:
            // Unclaimed and Finished both count as done, so rewards need not be taken first. The
            // task leaves itself out, as it is still Unlock at this point and would block itself
            // forever.
            done = std::none_of(DailyTaskList.begin(), DailyTaskList.end(),
                                [taskid](const auto& e) { return e.first != taskid && e.second == ETaskState::Unlock; });
            break;
        default: break;
    }
    if (!done) return;
    // The state must change before CheckTaskTypeFinishAll, or this task would still count as open
    // there. The two methods call each other, but the recursion ends because a task that is no
    // longer Unlock returns at the top.
    DailyTaskList.Set(taskid, ETaskState::Unclaimed);
    if (RedPointManager* dots = RedPointManager::Instance()) dots->UpdateTaskDaily();
    ProgressLinks::Analytics("TaskComplete", taskid);
    CheckTaskTypeFinishAll();
}

void PlayerDataBase::OnTaskUnlock(uint32_t taskid, ETaskState state) {
    if (state != ETaskState::Unlock) return;
    const auto* row = Config::ConfigManger::Instance().GetData<Config::TaskDailyData>(taskid);
    if (!row || DailyTaskDataCount.ContainsKey(taskid)) return;
    DailyTaskDataCount.Set(taskid, 0);
    UnclaimedTaskDaily(taskid, row);
}

void PlayerDataBase::CheckTaskTypeFinishAll() {
    const auto* table = TaskTable();
    if (!table) return;
    const auto rows = table->GetDataByTaskType(static_cast<int32_t>(ETaskType::AllFinished));
    // With several such rows none is tested, so none of them can complete through this call.
    if (rows.size() > 1) {
        MDebug::LogError("存在多余的完成所有任务的任务类型 = 11");
        return;
    }
    if (rows.empty()) return;
    const Config::TaskDailyData* row = rows.front();
    if (!DailyTaskList.ContainsKey(row->ID)) {
        MDebug::LogError("没有获得该任务");
        return;
    }
    if (GetDailyCurState(row->ID) == ETaskState::Unlock) UnclaimedTaskDaily(row->ID, row);
}

// A second call finds Finished and returns false, so a caller that pays on true pays once.
bool PlayerDataBase::GetAwardDaily(uint32_t taskid) {
    ETaskState* state = DailyTaskList.TryGetValue(taskid);
    if (!state || *state != ETaskState::Unclaimed) return false;
    *state = ETaskState::Finished;
    return true;
}
