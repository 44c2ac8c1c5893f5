#pragma once
// A loaded bundle file. Assets are decoded on first request and the same object is returned on
// every later request. Unloading with its objects marks every asset decoded from it as unloaded.
//
// Asynchronous forms hand back a request that the engine's load queue advances once per frame
// (AssetLoadQueue::Tick), so a run that steps frames sees the same frame counts every time.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/assets/BundleFile.h"

namespace engine {

class AssetBundleCreateRequest;
class AssetBundleRequest;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Reads a bundle file. nullptr (and an error log naming the file) when it is missing or malformed.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
    // From bytes already in memory; `name` is used in logs. nullptr with `error` when malformed.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, std::string name, std::string* error);
    // The read is spread over frames; the request's Bundle() is nullptr when it failed.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& file);

    AssetBundle(BundleFile file, std::string name);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The bundle file's name ("prefab_ui").
    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    bool Contains(std::string_view assetName) const;
    std::vector<std::string> AssetNames() const;

    // The asset of that name when it is of the asked kind (Any: whatever it is); nullptr when it is
    // missing, of another kind, damaged, or the bundle was unloaded. Damage is logged.
    AssetPtr LoadAsset(std::string_view assetName, AssetKind kind = AssetKind::Any);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) {
        return AssetCast<T>(LoadAsset(assetName, T::StaticKind));
    }
    // Decodes on the next load-queue tick.
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string assetName, AssetKind kind = AssetKind::Any);

    // Unloads the bundle; with unloadAllLoadedObjects every asset decoded from it becomes unloaded.
    void Unload(bool unloadAllLoadedObjects);

    // Bundles loaded and not yet unloaded, process-wide.
    static int LoadedCount();

private:
    BundleFile file_;
    std::string name_;
    bool loaded_ = true;
    std::unordered_map<std::string, AssetPtr> assets_;
};

// Turns one blob into its asset; nullptr (with `error`) when it is malformed.
AssetPtr DecodeAsset(const std::string& entryName, AssetKind kind, std::string_view blob, std::string* error);

}  // namespace engine
