#pragma once
// The content check: every cross-reference of the default data set resolves. Tables, range shapes
// and tuning values are read through the game's own loaders from a built data directory.
#include <filesystem>
#include <string>
#include <vector>

namespace contentcheck {

// Every problem found, one clear line each ("Config/TaskDailyData row 8, field Chest: chest 5
// has no ChestData row"). Empty when the data set is sound.
std::vector<std::string> CheckDataDir(const std::filesystem::path& dataDir);

}  // namespace contentcheck
