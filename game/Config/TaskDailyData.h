#pragma once
// Daily tasks.
#include <string>
#include <vector>

#include "Config/ConfigRecords.h"
#include "Config/Internal/ConfigBase.h"

enum class ETaskType : int32_t {
    None = 0,
    OneAttakSource = 1,
    OneAttakMonster = 2,
    AllKillMonster_History = 3,
    UseProp = 4,
    UseWeapon_X_Kill_Y_Enemy_Daily = 5,
    LevelPass = 6,
    AllKillGoblin_Daily = 7,
    AllKillMonster_Daily = 8,
    AllConsumeSource_Daily = 9,
    AllObtainSource_Daily = 10,
    AllFinished = 11,
};

namespace Config {

class TaskDailyData : public Internal::ConfigDataBase {
public:
    uint32_t ID = 0;
    std::string Name;
    int32_t Type = 0;        // an ETaskType value
    uint32_t DesId = 0;      // LanguageData id of the description format
    int32_t DesValue1 = 0;   // target count, or a level id
    uint32_t DesValue2 = 0;  // material id or monster kind
    uint32_t DesValue3 = 0;  // weapon id
    std::string Source;      // reward materials "id,amount;..."
    std::string Chest;       // reward chests "chestId,count;..."

    ETaskType TaskType = ETaskType::None;
    std::vector<ResDrop> DropList;   // from Source
    std::vector<ResDrop> ChestList;  // from Chest
    // Display caches, filled on first use by the task texts (not stored).
    mutable std::string _desStr;
    mutable std::string _spritename;

    // The task's text: the LanguageData format of DesId filled by type (target count and the
    // material, monster kind or weapon name); the unformatted text, with an error log, when a row
    // it names is missing. Kept once computed.
    const std::string& DesValue() const;
    // The task's icon: the material's or monster kind's Icon, "icon_goblin" for goblin tasks, ""
    // for the other types or a missing row (logged). Kept once computed.
    const std::string& DesSpriteName() const;

    static constexpr const char* kTableName = "TaskDailyData";
    uint32_t Key() const override { return ID; }
    void Read(Internal::RowReader& r) override;
    // A part with at least two numbers gives {first, second}; shorter parts are skipped; a part
    // that is not a list of unsigned numbers makes the table unreadable.
    void DeserializeMember() override;
};

class TaskDailyDataConfig : public Internal::ConfigBase<TaskDailyData> {
public:
    // The rows of that raw Type, in table order.
    std::vector<const TaskDailyData*> GetDataByTaskType(int32_t type) const;
    // ... whose DesValue3 is the weapon.
    std::vector<const TaskDailyData*> GetDataByTaskType(int32_t type, uint32_t WeaponID) const;
    // ... whose DesValue2 is the material.
    std::vector<const TaskDailyData*> GetDataByTaskTypeSource(int32_t type, uint32_t sourceid) const;
};

}  // namespace Config
