#pragma once
// A returning player for runs that start in the menu: a data directory whose player record has
// the main-line guides done (a new player is sent straight into level 1 by the guide).
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/system/DateTime.h"
#include "framework/helpers/CommonFunction.h"

namespace test {

// Writes <dataDir>/GameDB/PlayerDataBase.dat with the guide progress `progress` (9: all done);
// with `guideTask` today's task list holds the inn guide's task 99, claimable (as a new player's
// does). The other records start as a new player's.
inline void WriteGuideProgressSave(const std::filesystem::path& dataDir, int progress = 9, bool guideTask = false) {
    const auto db = dataDir / "GameDB";
    std::filesystem::create_directories(db);
    nlohmann::json base = {{"HP", 3}, {"CurMainLineGuideID", progress}};
    if (guideTask) {
        // Today's tasks as a new player gets them: every task of the table, the guide's claimable.
        nlohmann::json list = nlohmann::json::array();
        std::ifstream table(std::filesystem::path(PB_SOURCE_DIR) / "content/Resources/Config/TaskDailyData.json");
        const auto rows = nlohmann::json::parse(table, nullptr, false);
        if (rows.is_object() && rows.contains("m_Datas"))
            for (const auto& row : rows["m_Datas"]) {
                const int id = row.value("ID", 0);
                list.push_back({{"Key", id}, {"Value", id == 99 ? "Unclaimed" : "Unlock"}});
            }
        base["DailyTaskList"] = list;
        base["DTDailyTime"] = engine::DateTime::Now().ToIsoString();
    }
    const auto sealed = CommonFunction::AesEncrypt(base.dump());
    std::ofstream(db / "PlayerDataBase.dat", std::ios::binary) << (sealed ? *sealed : std::string());
}

}  // namespace test
