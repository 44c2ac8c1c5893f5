#pragma once
// Built-in resources: plain files shipped in the game's data directory under "Resources/",
// loaded by name without extension ("Config/ChestData" -> Resources/Config/ChestData.json).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class BuiltinResources {
public:
    // Extensions tried, in order, after the name.
    static constexpr std::string_view kExtensions[] = {".json", ".txt", ".bytes"};

    // The text of the resource; nothing when it does not exist or the name is unsafe (absolute,
    // "..", empty parts: logged as a warning naming it).
    static std::optional<std::string> LoadText(std::string_view name);
    // The folder searched; defaults to Paths::ContentPath() / "Resources".
    static std::filesystem::path Root();
    // Another folder (tests); an empty path restores the default.
    static void SetRoot(std::filesystem::path root);
};

}  // namespace engine
