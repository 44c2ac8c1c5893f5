#include "Config/TaskDailyData.h"

#include "Config/ConfigParse.h"

namespace Config {

namespace {

std::vector<ResDrop> ParsePairs(const std::string& cell, const char* field) {
    std::vector<ResDrop> list;
    const auto parts = ConfigParse::ToStringList(cell, ';');
    if (!parts) return list;
    for (const auto& part : *parts) {
        std::vector<uint32_t> numbers;
        try {
            numbers = ConfigParse::ToUintList(part, ',');
        } catch (const ConfigCellError& e) {
            throw Internal::ConfigFieldError(field, e.what());
        }
        if (numbers.size() >= 2) list.push_back({numbers[0], static_cast<int32_t>(numbers[1])});
    }
    return list;
}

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
    TaskType = static_cast<ETaskType>(Type);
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
    return Select(GetDataList(), [&](const TaskDailyData& r) { return r.Type == type && r.DesValue2 == sourceid; });
}

}  // namespace Config
