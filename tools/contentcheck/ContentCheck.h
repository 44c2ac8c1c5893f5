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

// An asset that the data set or the game's constants name, and whether the built bundles hold it.
struct AssetRef {
    std::string kind;   // "sound", "sprite", "monster template", "level template", "screen template"
    std::string name;   // as the data gives it
    std::string where;  // the table row and field, or the constant
    bool found = false;
};

// Every sound, sprite and object template named by the tables and the constants, looked up in the
// bundle index of the data directory (sounds as Sound/<name>.wav|mp3|ogg, templates under
// Prefab/Monster, Prefab/Level or Prefab/UI, sprites as any Texture/... image or atlas sprite of
// that name). The art set grows with the screens and units, so this is a report, not a check.
std::vector<AssetRef> ReferencedAssets(const std::filesystem::path& dataDir);

}  // namespace contentcheck
