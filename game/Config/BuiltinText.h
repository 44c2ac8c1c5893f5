#pragma once
// Where the configuration reads its files: the built-in text resources ("Config/ChestData") and
// data assets in bundles ("Assets/ABResource/Config/RangeData.asset").
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Config {

// The text of a built-in resource, or nothing when it does not exist.
using TextSource = std::function<std::optional<std::string>(const std::string& name)>;
// A data asset's JSON by its asset path, or nothing when it does not exist.
using DataSource = std::function<std::optional<nlohmann::json>(const std::string& assetPath)>;

// The installed game's built-in resources (unsafe names are refused and logged by the engine).
std::optional<std::string> LoadBuiltinText(const std::string& name);

// A data asset through the resource manager (allocation class Temp, released with its cache
// destroyed once read). Nothing (logged by the resource manager) when it cannot be loaded.
std::optional<nlohmann::json> LoadDataAsset(const std::string& assetPath);

}  // namespace Config
