#pragma once
// The shipped level layouts and configuration tables, read straight from the source tree.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "Config/ConfigManger.h"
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

}  // namespace boardtest
