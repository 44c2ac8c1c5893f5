/*
 * Fetches configuration content from two places: built-in text resources, and JSON data assets
 * loaded through the resource manager.
 */
#include "Config/BuiltinText.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/assets/TextAsset.h"
#include "resources/ResourceManager.h"

namespace Config {

std::optional<std::string> LoadBuiltinText(const std::string& name) { return engine::BuiltinResources::LoadText(name); }

std::optional<nlohmann::json> LoadDataAsset(const std::string& assetPath) {
    auto& resources = ABSystem::ResourceManager::Instance();
    auto asset = resources.LoadResource<engine::DataAsset>(assetPath, EAllocType::Temp);
    if (!asset) return std::nullopt;
    // Taken into a local object before the release below, so the result does not depend on the
    // asset staying loaded.
    std::optional<nlohmann::json> data = asset->Data();
    resources.ReleaseSource(assetPath, true);
    return data;
}

}  // namespace Config
