#pragma once
// The bundle registry: reads the bundle index, loads bundle files and counts one reference per
// holder. A bundle is unloaded (with every object loaded from it) the moment its count reaches 0.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "resources/AsyncOperations.h"
#include "resources/ResourceItem.h"
#include "resources/Singleton.h"

namespace ABSystem {

class AssetBundleManager : public Singleton<AssetBundleManager> {
public:
    AssetBundleManager() = default;
    ~AssetBundleManager();

    bool Initialize() { return LoadAssetBundleConfig(); }
    // Reads the index from the bundle "assetbundleconfig". False (logged) when it is missing or damaged.
    bool LoadAssetBundleConfig();

    // The index entry; a key missing from the index is logged and gives nullptr.
    ResourceItem* GetResourceItem(uint32_t crc);
    // The asset's own bundle and its dependency bundles, loaded and counted. nullptr when the key is
    // not in the index or the own bundle cannot be had (then no count stays taken).
    ResourceItem* LoadAssetBundle(uint32_t crc);
    // One bundle file, counted. nullptr when it is loading asynchronously (refused, not counted)
    // or cannot be read (counted: give it back with UnLoadAssetBundle).
    std::shared_ptr<engine::AssetBundle> LoadAssetBundle(const std::string& name);
    // One bundle file, counted, over frames. The running load, or nullptr when there is nothing to
    // wait for (already loaded, or a fault that is logged).
    std::shared_ptr<ABAsyncOperation> LoadAssetBundleAsync(const std::string& name);
    // The engine handed over a bundle for an asynchronous load.
    void OnAsyncLoadComplete(uint32_t crc, std::shared_ptr<engine::AssetBundle> bundle);
    // crc 0 is computed from the name.
    AssetBundleItem* GetAssetBundleItem(const std::string& name, uint32_t crc = 0);
    // A loaded bundle, counted; nullptr (no count) when it is not registered and loaded.
    std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::string& name, uint32_t crc = 0);
    // Gives back the bundle references of one cached asset (dependencies first, then its own).
    void ReleaseAsset(ResourceItem* item);
    void UnLoadAssetBundle(const std::string& name);

    // Registered bundles (tests and figures).
    size_t RegisteredBundleCount() const { return _assetBundleItemDic.size(); }
    size_t IndexSize() const { return _resourceItemDic.size(); }

private:
    enum class LoadStatus { Loaded, Refused, Failed };
    std::shared_ptr<engine::AssetBundle> LoadBundleCounted(const std::string& name, LoadStatus* status);

    std::unordered_map<uint32_t, std::unique_ptr<ResourceItem>> _resourceItemDic;
    std::unordered_map<uint32_t, std::unique_ptr<AssetBundleItem>> _assetBundleItemDic;
    std::unordered_map<uint32_t, std::shared_ptr<ABAsyncOperation>> _loadingAsyncOperations;
    // The index's own bundle: not registered, not counted, loaded for the whole run.
    std::shared_ptr<engine::AssetBundle> configBundle_;
};

}  // namespace ABSystem
