#pragma once
// The shipped level layouts and configuration tables, read straight from the source tree.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Config/ConfigManger.h"
#include "board/BossFactory.h"
#include "board/LevelData.h"

namespace boardtest {

inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped tables ("Config/BlockData" -> content/Resources/Config/BlockData.json).
inline void LoadShippedTables() {
    Config::ConfigManger::Instance().Initialize([](const std::string& name) -> std::optional<std::string> {
        const auto p = std::filesystem::path(PB_SOURCE_DIR) / "content/Resources" / (name + ".json");
        if (!std::filesystem::exists(p)) return std::nullopt;
        return ReadText(p);
    });
}

inline LevelDataResult ShippedLayout(int id) {
    const auto p = std::filesystem::path(PB_SOURCE_DIR) / "content/ABResource/Config/Level" / (std::to_string(id) + ".asset");
    return LevelData::FromJson(ReadText(p), id);
}

// Whether the shipped monster row's class is registered with the boss factory (so a level start
// places it instead of logging "脚本名错误：").
inline bool ShippedBossIsBuilt(uint32_t monsterId) {
    GameLogic::BossFactory::Initialize();
    const auto table = nlohmann::json::parse(ReadText(std::filesystem::path(PB_SOURCE_DIR) / "content/Resources/Config/MonsterData.json"));
    for (const auto& row : table["m_Datas"])
        if (row["ID"] == monsterId) return GameLogic::BossFactory::IsBossRegistered(row["ScriptName"].get<std::string>());
    return false;
}

}  // namespace boardtest
