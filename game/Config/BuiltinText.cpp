#include "Config/BuiltinText.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/TextAsset.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

namespace Config {

std::optional<std::string> LoadBuiltinText(const std::string& name) { return engine::BuiltinResources::LoadText(name); }

std::optional<nlohmann::json> LoadDataAsset(const std::string& assetPath) {
    const auto dir = engine::Paths::ContentPath() / "AssetBundles";
    auto indexBundle = engine::AssetBundle::LoadFromFile(dir / "assetbundleconfig");
    if (!indexBundle) return std::nullopt;
    auto index = indexBundle->LoadAsset<engine::TextAsset>("AssetBundleConfig");
    const auto doc = index ? nlohmann::json::parse(index->Text(), nullptr, false) : nlohmann::json();
    indexBundle->Unload(true);
    if (!doc.is_object() || !doc.contains("ABList") || !doc["ABList"].is_array()) {
        engine::Log::Error("The bundle index cannot be read");
        return std::nullopt;
    }
    for (const auto& entry : doc["ABList"]) {
        if (!entry.is_object() || entry.value("Path", std::string()) != assetPath) continue;
        const auto bundleName = entry.value("ABName", std::string());
        const auto assetName = entry.value("AssetName", std::string());
        if (!engine::fs::IsSafeRelativePath(bundleName)) break;
        auto bundle = engine::AssetBundle::LoadFromFile(dir / bundleName);
        if (!bundle) return std::nullopt;
        std::optional<nlohmann::json> result;
        if (auto data = bundle->LoadAsset<engine::DataAsset>(assetName)) result = data->Data();
        bundle->Unload(true);
        if (!result) engine::Log::Error("Not a data asset: " + assetPath);
        return result;
    }
    engine::Log::Error("Asset not in the bundle index: " + assetPath);
    return std::nullopt;
}

}  // namespace Config
