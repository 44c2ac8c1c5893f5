#pragma once
// Assets read straight from the bundles of a built data directory through its bundle index, each
// bundle opened once and closed with the reader.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TextAsset.h"
#include "engine/system/FileSystem.h"

namespace contentcheck {

class BundleSource {
public:
    explicit BundleSource(const std::filesystem::path& dataDir) : dir_(dataDir / "AssetBundles") {
        auto indexBundle = engine::AssetBundle::LoadFromFile(dir_ / "assetbundleconfig");
        if (!indexBundle) return;
        auto index = indexBundle->LoadAsset<engine::TextAsset>("AssetBundleConfig");
        const auto doc = index ? nlohmann::json::parse(index->Text(), nullptr, false) : nlohmann::json();
        indexBundle->Unload(true);
        if (!doc.is_object() || !doc.contains("ABList") || !doc["ABList"].is_array()) return;
        for (const auto& e : doc["ABList"])
            if (e.is_object()) entries_[e.value("Path", std::string())] = {e.value("ABName", std::string()), e.value("AssetName", std::string())};
    }
    ~BundleSource() {
        for (auto& [name, bundle] : bundles_)
            if (bundle) bundle->Unload(true);
    }
    BundleSource(const BundleSource&) = delete;
    BundleSource& operator=(const BundleSource&) = delete;

    // Asset path -> (bundle name, asset name), as the index lists them.
    const std::map<std::string, std::pair<std::string, std::string>>& Entries() const { return entries_; }

    // The asset at `path` as a T, or nullptr when it is not listed, not readable or not a T.
    template <typename T>
    std::shared_ptr<T> Load(const std::string& path) {
        auto it = entries_.find(path);
        if (it == entries_.end() || !engine::fs::IsSafeRelativePath(it->second.first)) return nullptr;
        auto& bundle = bundles_[it->second.first];
        if (!bundle) bundle = engine::AssetBundle::LoadFromFile(dir_ / it->second.first);
        return bundle ? bundle->LoadAsset<T>(it->second.second) : nullptr;
    }

private:
    std::filesystem::path dir_;
    std::map<std::string, std::pair<std::string, std::string>> entries_;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> bundles_;
};

}  // namespace contentcheck
