#pragma once
// The four records of the player's saved state. Each is one save file under its save name; its
// JSON text has one member per field, named as the field, in declaration order:
// - integers as numbers, lists as arrays;
// - a map as an array of {"Key": k, "Value": v} objects in insertion order, an empty map as {};
// - ETaskState by its member name ("Unlock", "Unclaimed", "Finished");
// - a date-time as "YYYY-MM-DDThh:mm:ss.fffffff" plus the local UTC offset for clock times, without
//   one for the minimum date-time; a time read with an offset becomes local time.
// On reading, an absent member keeps the constructor's value; a member whose value cannot be read
// (wrong kind, out of range, unknown state name, bad date-time) makes the whole record unreadable.
//
// The parameterless constructors build the new-player state. The daily-task operations of
// PlayerDataBase live in PlayerDataBaseTasks.cpp.
#include <cstdint>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/system/DateTime.h"
#include "framework/storage/FileUtils.h"

namespace Config {
class TaskDailyData;
}

// State of one of today's daily tasks.
enum class ETaskState : uint8_t {
    Unlock = 1,     // in progress
    Unclaimed = 2,  // done, reward not taken
    Finished = 3,   // reward taken
};

// One queued chest.
struct ChestTimeData {
    ChestTimeData(uint32_t id, engine::DateTime openTime) : chestID(id), chestOpenTime(openTime) {}

    uint32_t chestID;                // a ChestData id
    engine::DateTime chestOpenTime;  // from this moment on the chest may be opened

    bool operator==(const ChestTimeData& o) const {
        return chestID == o.chestID && chestOpenTime == o.chestOpenTime && chestOpenTime.Kind() == o.chestOpenTime.Kind();
    }
};

// Hearts, guide progress and the daily tasks. Save name "PlayerDataBase".
class PlayerDataBase {
public:
    int32_t HP = 3;                  // hero hearts, 0..3
    int32_t CurMainLineGuideID = 0;  // main-line guide progress
    engine::OrderedMap<uint32_t, ETaskState> DailyTaskList;  // today's tasks
    engine::OrderedMap<uint32_t, int32_t> DailyTaskDataCount;  // today's counter per task
    engine::DateTime DTDailyTime;  // the last daily reset; the minimum date-time before the first

    // The daily reset when one is due (a new calendar day, or no tasks), then the first
    // completion test of every task of today's list.
    void CheckDailyTask();
    // Unlock for a task that is not in today's list.
    ETaskState GetDailyCurState(uint32_t taskid) const;
    // The task's counter; a missing one is created with 0.
    int GetDailyCurValue(uint32_t taskid);
    // counter += num (saturating) for a task of today's list; nothing otherwise.
    void AddDailyTaskNum(uint32_t taskid, int num);
    // counter = max(counter, num) for a task of today's list; nothing otherwise.
    void SetDailyTaskMaxNum(uint32_t taskid, int num);
    // The completion test: an Unlock task with a counter whose goal is met becomes Unclaimed.
    void UnclaimedTaskDaily(uint32_t taskid, const Config::TaskDailyData* row);
    // Gives an Unlock task with a row and no counter its counter (0) and its first test.
    void OnTaskUnlock(uint32_t taskid, ETaskState state);
    // The test of the one "all finished" task.
    void CheckTaskTypeFinishAll();
    // An Unclaimed task of today's list becomes Finished (true); otherwise false, no change.
    bool GetAwardDaily(uint32_t taskid);

    bool operator==(const PlayerDataBase& o) const;
};

// Material counts. Save name "PlayerDataSource".
class PlayerDataSource {
public:
    engine::OrderedMap<uint32_t, int32_t> SourceNumData;  // material id -> count

    // Inserts the id with 0 when missing, adds num (saturating at the int range), sends
    // "UI_SOURCE_CHANGE", then clamps a negative count to 0 and returns false; true otherwise.
    bool AddSourceNum(uint32_t id, int num);

    bool operator==(const PlayerDataSource&) const = default;
};

// Weapons. Save name "PlayerDataEquip". The non-zero slots of UsedWeapon hold exactly the ids of
// UsedWeaponList.
class PlayerDataEquip {
public:
    std::vector<uint32_t> UsedWeapon{0, 0, 0};  // weapon id per slot, 0 = empty; always 3 slots
    std::vector<uint32_t> UsedWeaponList;       // equipped ids, oldest first, at most 3, distinct
    uint32_t UsedArmor = 0;
    uint32_t UsedMedicine = 0;
    engine::OrderedMap<uint32_t, int32_t> WeaponDurability;  // owned weapons -> durability
    std::vector<uint32_t> TipWeaponUnlock;  // weapons whose unlock the smithy has shown

    bool operator==(const PlayerDataEquip&) const = default;
};

// The chest queue. Save name "PlayerDataChest".
class PlayerDataChest {
public:
    std::vector<ChestTimeData> ChestOpenTimeList;  // head first; unlock times never decrease
    engine::DateTime LastOpenTime;                 // unlock time of the last chest queued

    // Re-chains every queued chest from LastOpenTime, adding each chest's waiting time in order.
    void ResetChestData();

    bool operator==(const PlayerDataChest& o) const {
        return ChestOpenTimeList == o.ChestOpenTimeList && LastOpenTime == o.LastOpenTime &&
               LastOpenTime.Kind() == o.LastOpenTime.Kind();
    }
};

// Save text (see the top of this file).
void to_json(SaveFileJson& j, const PlayerDataBase& r);
void from_json(const SaveFileJson& j, PlayerDataBase& r);
void to_json(SaveFileJson& j, const PlayerDataSource& r);
void from_json(const SaveFileJson& j, PlayerDataSource& r);
void to_json(SaveFileJson& j, const PlayerDataEquip& r);
void from_json(const SaveFileJson& j, PlayerDataEquip& r);
void to_json(SaveFileJson& j, const PlayerDataChest& r);
void from_json(const SaveFileJson& j, PlayerDataChest& r);
