#pragma once
// Reading the game's built-in text resources ("Config/ChestData" is the file
// Resources/Config/ChestData.json of the installed data). Kept in this one place so that it can
// move onto the asset system's built-in reader.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Config {

// Returns the text of a built-in resource, or nothing when it does not exist.
using TextSource = std::function<std::optional<std::string>(const std::string& name)>;

// The installed game's built-in resources. Names that are absolute or hold ".." are refused
// (logged, nothing returned).
std::optional<std::string> LoadBuiltinText(const std::string& name);

// Reads "Assets/ABResource/<path>" as text: the raw data file until the bundles serve it.
std::optional<std::string> LoadAssetText(const std::string& assetPath);

}  // namespace Config
