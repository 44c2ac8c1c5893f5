#pragma once
// The daily tasks' manager: the reset at the day's change (and its timer to 00:00:01 of the next
// day, on game time), the progress fed by material changes and attacks, and the reward claim.
// Game time stands still while the application is paused, so a resume runs the reset check and
// re-arms the timer from the wall clock, as the start does.
// The task states and counters live in PlayerData::baseData (PlayerDataBase).
#include <cstdint>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/states/MonoSingleton.h"
#include "progress/TaskKillData.h"

namespace Config {
class MonsterData;
}

class TaskManager : public MonoSingleton<TaskManager> {
public:
    // The inn guide's task and the chest guide's chest.
    static constexpr uint32_t GuideTaskId = 99;
    static constexpr uint32_t GuideChestID = 999;

    // DailyTask.
    void Initialize() override;
    // The reset check, then the one-shot timer that runs this again at 00:00:01 of the next day.
    void DailyTask();
    // A resume after the start ran DailyTask runs it again (a pause does nothing).
    void OnApplicationPause(bool paused) override;
    // A material change: a gain (num > 0) feeds the gain tasks, a spend (num <= 0) the spend
    // tasks of that material, by |num|.
    void TaskSourceData(uint32_t id, int num);
    // One attack's records: WeaponID 0 for the hero's path attack, else the weapon's id.
    void TaskKillData(uint32_t WeaponID, const std::vector<::TaskKillData>& killlist);
    // A level of the normal mode was passed: its level-pass tasks complete now. Call it once the
    // pass is recorded (the level progression's pass query answers true).
    void OnLevelPass(int levelId);
    // Claims an Unclaimed task: its materials times multip, its chests times multip, the inn dot,
    // "UI_TASK_REWARDFINISH", and a save at the end of the frame. False when not claimable.
    bool GetTaskRewardDaily(uint32_t taskid, int multip);
    // The MonsterData row that names monster kind desval (id desval * 100 + 1), or nullptr.
    static const Config::MonsterData* GetMonsterDataByTaskTarget(uint32_t desval);
    // The monster kind of a MonsterData id.
    static uint32_t GetMonsterTypeId(uint32_t monsterId) { return monsterId / 100; }

private:
    bool started_ = false;  // DailyTask ran once: the player data is loaded
    // One attack's tallies: per material id, block id, monster kind, goblin id (always 0).
    engine::OrderedMap<uint32_t, int32_t> _TaskDataSource;
    engine::OrderedMap<uint32_t, int32_t> _TaskDataBlock;
    engine::OrderedMap<uint32_t, int32_t> _TaskDataMonster;
    engine::OrderedMap<uint32_t, int32_t> _TaskDataGoblin;
};
