#pragma once
// A data directory as a returning player leaves it: the levels before `current` passed (their
// door flag), `current` the stored level, every main-line guide done, the four save files
// written through the game's own writer (under the key in use).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/system/FileSystem.h"
#include "framework/storage/FileUtils.h"
#include "progress/PlayerData.h"
#include "progress/PlayerDataRecords.h"
#include "tutorial/GuideLineID.h"

namespace test {

inline void PrepareReturningPlayer(const std::filesystem::path& data, int current) {
    std::filesystem::create_directories(data);
    nlohmann::json settings = {{"Normal_CurLevelID", {{"type", "int"}, {"value", current}}}};
    for (int level = 1; level < current; ++level)
        settings["Normal_GoalCompleteSign_" + std::to_string(level)] = {{"type", "int"}, {"value", 1}};
    std::ofstream(data / "settings.json") << settings.dump();
    const auto saved = engine::Paths::PersistentDataPath();
    engine::Paths::SetPersistentDataPath(data);
    PlayerDataBase base;
    base.CurMainLineGuideID = static_cast<int>(GuideLineID::End);
    EXPECT_TRUE(FileUtils::SaveFile(PlayerData::BaseName, base));
    EXPECT_TRUE(FileUtils::SaveFile(PlayerData::SourceName, PlayerDataSource{}));
    EXPECT_TRUE(FileUtils::SaveFile(PlayerData::EquipName, PlayerDataEquip{}));
    EXPECT_TRUE(FileUtils::SaveFile(PlayerData::ChestName, PlayerDataChest{}));
    engine::Paths::SetPersistentDataPath(saved);
}

}  // namespace test
