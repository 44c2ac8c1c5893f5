/*
 * Loads daily task rows, filters them by type and builds the text and icon each task shows.
 * Loading parses the two reward cells into lists, while text and icon wait for their first request
 * because they look up rows in the language, material, monster and equipment tables. Those tables
 * must therefore be loaded before DesValue or DesSpriteName is called. Both results are kept in
 * mutable members of the row, so const access still writes to it.
 */
#include "Config/TaskDailyData.h"

#include <exception>

#include "Config/ConfigManger.h"
#include "Config/ConfigParse.h"
#include "Config/EquipData.h"
#include "Config/MonsterData.h"
#include "Config/SourceData.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/states/MDebug.h"
#include "framework/helpers/StringFormatter.h"

namespace Config {

namespace {

// Splits on ';' and then on ',': "3,10;7" gives the single pair {3, 10}, as the lone 7 is too
// short. Numbers after the second are ignored.
std::vector<ResDrop> ParsePairs(const std::string& cell, const char* field) {
    std::vector<ResDrop> list;
    const auto parts = ConfigParse::ToStringList(cell, ';');
    if (!parts) return list;
    for (const auto& part : *parts) {
        std::vector<uint32_t> numbers;
        try {
            numbers = ConfigParse::ToUintList(part, ',');
        } catch (const ConfigCellError& e) {
            // Rethrown as a field error so that the failure carries the column's name, which the
            // cell parser is not given.
            throw Internal::ConfigFieldError(field, e.what());
        }
        if (numbers.size() >= 2) list.push_back({numbers[0], static_cast<int32_t>(numbers[1])});
    }
    return list;
}

const SourceData* MaterialRow(const TaskDailyData& task) {
    const auto* row = ConfigManger::Instance().GetData<SourceData>(task.DesValue2);
    if (!row) MDebug::LogError("配置资源id DesValue2 没有找到对应值 每日任务id = " + std::to_string(task.ID));
    return row;
}

// The row that names monster kind DesValue2 (id kind * 100 + 1).
const MonsterData* MonsterKindRow(const TaskDailyData& task) {
    // Computed at 64 bits so that a large kind cannot wrap onto another row: kind 42949673 gives
    // 4294967301, which 32 bits would turn into id 5. Kind 12 gives 1201.
    const uint64_t id = static_cast<uint64_t>(task.DesValue2) * 100 + 1;
    const MonsterData* row = id <= UINT32_MAX ? ConfigManger::Instance().GetData<MonsterData>(static_cast<uint32_t>(id)) : nullptr;
    if (!row) MDebug::LogError("配置怪物id DesValue2 没有找到对应值 每日任务id = " + std::to_string(task.ID));
    return row;
}

// The format filled, or the format itself (logged) when the table's text does not fit.
template <class... Args>
std::string Fill(const TaskDailyData& task, const std::string& format, const Args&... args) {
    // The format comes from table data, so a mismatch with the arguments shows up only at run
    // time; catching it here keeps one bad text from stopping the caller.
    try {
        return StringFormatter::Format(format, args...);
    } catch (const std::exception& e) {
        MDebug::LogError("每日任务id = " + std::to_string(task.ID) + " text " + std::to_string(task.DesId) + " does not format: " + e.what());
        return format;
    }
}

// Keeps the order of the rows and copies only pointers, so the result is usable only while the
// table's own rows live.
template <typename Pred>
std::vector<const TaskDailyData*> Select(const std::vector<const TaskDailyData*>& rows, Pred pred) {
    std::vector<const TaskDailyData*> out;
    for (const auto* row : rows)
        if (pred(*row)) out.push_back(row);
    return out;
}

}  // namespace

void TaskDailyData::Read(Internal::RowReader& r) {
    r.Field("ID", ID);
    r.Field("Name", Name);
    r.Field("Type", Type);
    r.Field("DesId", DesId);
    r.Field("DesValue1", DesValue1);
    r.Field("DesValue2", DesValue2);
    r.Field("DesValue3", DesValue3);
    r.Field("Source", Source);
    r.Field("Chest", Chest);
}

void TaskDailyData::DeserializeMember() {
    // Checks the range of Type, yet the filters and the switches below use the raw number, so the
    // case labels must stay in step with ETaskType.
    TaskType = Internal::EnumField("Type", Type, ETaskType::AllFinished);
    DropList = ParsePairs(Source, "Source");
    ChestList = ParsePairs(Chest, "Chest");
}

std::vector<const TaskDailyData*> TaskDailyDataConfig::GetDataByTaskType(int32_t type) const {
    return Select(GetDataList(), [&](const TaskDailyData& r) { return r.Type == type; });
}

std::vector<const TaskDailyData*> TaskDailyDataConfig::GetDataByTaskType(int32_t type, uint32_t WeaponID) const {
    return Select(GetDataList(), [&](const TaskDailyData& r) { return r.Type == type && r.DesValue3 == WeaponID; });
}

std::vector<const TaskDailyData*> TaskDailyDataConfig::GetDataByTaskTypeSource(int32_t type, uint32_t sourceid) const {
    // DesValue2 is a material only for the types that use one; for types 2, 5 and 8 it is a
    // monster kind, so the type passed decides what sourceid means.
    return Select(GetDataList(), [&](const TaskDailyData& r) { return r.Type == type && r.DesValue2 == sourceid; });
}

const std::string& TaskDailyData::DesValue() const {
    // Empty and "0" both count as not computed yet, so such a text is built again on each call.
    if (!_desStr.empty() && _desStr != "0") return _desStr;
    const std::string format = CommonFunction::GetStringData(DesId);
    // Starts as the raw format, which is what remains for types without a case and for a missing
    // material or monster row. That fallback is cached too, so its error is not logged again
    // unless the format is empty or "0".
    std::string text = format;
    switch (Type) {
        case 1:
        case 9:
        case 10:
            if (const auto* m = MaterialRow(*this)) text = Fill(*this, format, DesValue1, m->Name);
            break;
        case 2:
        case 8:
            if (const auto* k = MonsterKindRow(*this)) text = Fill(*this, format, DesValue1, k->Name);
            break;
        case 5:
            // The monster row is only required to exist; its name does not go into the text. A
            // missing weapon is logged, but the text is still filled, with an empty name.
            if (MonsterKindRow(*this)) {
                std::string weaponName;
                if (const auto* w = ConfigManger::Instance().GetData<EquipData>(DesValue3)) {
                    weaponName = w->Name;
                } else {
                    MDebug::LogError("每日任务id = " + std::to_string(ID) + "找不到武器ID DesValue3 = " + std::to_string(DesValue3));
                }
                text = Fill(*this, format, DesValue1, weaponName);
            }
            break;
        case 6:
        case 7: text = Fill(*this, format, DesValue1); break;
        default: break;
    }
    _desStr = text;
    return _desStr;
}

const std::string& TaskDailyData::DesSpriteName() const {
    if (!_spritename.empty() && _spritename != "0") return _spritename;
    switch (Type) {
        case 1:
        case 9:
        case 10:
            // A missing row leaves the cache empty, so every later call repeats the lookup and the
            // error log.
            if (const auto* m = MaterialRow(*this)) _spritename = m->Icon;
            break;
        case 2:
        case 5:
        case 8:
            if (const auto* k = MonsterKindRow(*this)) _spritename = k->Icon;
            break;
        // Needs no table row, as the icon is the same for every task of this type.
        case 7: _spritename = "icon_goblin"; break;
        default: break;
    }
    return _spritename;
}

}  // namespace Config
