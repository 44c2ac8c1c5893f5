#include "Config/BuiltinText.h"

#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

namespace Config {

std::optional<std::string> LoadBuiltinText(const std::string& name) {
    if (!engine::fs::IsSafeRelativePath(name)) {
        engine::Log::Error("Refused built-in resource name: " + name);
        return std::nullopt;
    }
    return engine::fs::ReadFile(engine::Paths::ContentPath() / "Resources" / (name + ".json"));
}

std::optional<std::string> LoadAssetText(const std::string& assetPath) {
    constexpr std::string_view prefix = "Assets/ABResource/";
    if (assetPath.compare(0, prefix.size(), prefix) != 0 || !engine::fs::IsSafeRelativePath(assetPath.substr(prefix.size()))) {
        engine::Log::Error("Refused asset path: " + assetPath);
        return std::nullopt;
    }
    return engine::fs::ReadFile(engine::Paths::ContentPath() / "ABResource" / assetPath.substr(prefix.size()));
}

}  // namespace Config
