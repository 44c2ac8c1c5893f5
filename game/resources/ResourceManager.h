#pragma once
// The one door through which the game loads assets by path. Cached assets are counted (one
// reference per successful load with a caller attached, one back per ReleaseSource), carry an
// allocation class that only rises, stay cached for a while once unreferenced (oldest dropped 50 at
// a time past MAX_CACHECOUNT), and a whole class can be dropped at once (ClearResource).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "resources/AtlasHandler.h"
#include "resources/AsyncOperations.h"
#include "resources/CallbackInvoker.h"
#include "resources/EAllocType.h"
#include "resources/ResourceItem.h"
#include "resources/Singleton.h"

namespace ABSystem {

// The engine's background-loading priorities.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

class ResourceManager : public Singleton<ResourceManager> {
public:
    static constexpr int MAX_CACHECOUNT = 100;

    ResourceManager() = default;
    ~ResourceManager();

    // Reads the bundle index and subscribes the atlas registry. The first step of start-up.
    void Initialize();
    void UnInitialize() {}

    // Synchronous load. Every call that returns an asset holds one reference; give it back with
    // ReleaseSource(path). nullptr (logged) when nothing of type T is found; then no reference stays.
    template <class T>
    std::shared_ptr<T> LoadResource(const std::string& path, EAllocType allocType = EAllocType::Persistent) {
        return engine::AssetCast<T>(LoadResourceOfKind(path, T::StaticKind, allocType));
    }
    // Asynchronous load. With a callback one reference is taken and the callback gets the asset
    // (nullptr when it is not a T) on a later frame, or at once when it is cached; it does not run
    // once `owner` is gone (the reference is then given back). Without a callback the asset only
    // enters the cache. A load that fails ends without calling back (logged).
    template <class T>
    void LoadResourceAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> onLoadComplete = nullptr,
                           EAllocType allocType = EAllocType::Persistent, engine::LifetimeRef owner = {}) {
        ABCallback cb;
        if (onLoadComplete) {
            cb.fn = [fn = std::move(onLoadComplete)](const OperationResult& r) { fn(engine::AssetCast<T>(r.asset)); };
            cb.owner = owner;
        }
        LoadResourceAsyncOfKind(path, T::StaticKind, std::move(cb), &CallbackInvoker<T>::Instance(), allocType);
    }
    // Loads into the cache, unreferenced.
    template <class T>
    void PreloadRes(const std::string& path, EAllocType allocType) {
        LoadResourceAsync<T>(path, [this, path](std::shared_ptr<T>) { ReleaseSource(path); }, allocType, life_.Life());
    }

    bool ReleaseSource(const std::string& path, bool destroyCache = false);
    bool ReleaseSource(uint32_t crc, bool destroyCache = false);
    // Drops a whole allocation class: its clones, its loads under way and its cached assets,
    // whatever their counts.
    void ClearResource(EAllocType type);

    // Scenes: this engine runs one scene and has no scene files, so these are stubs that log a
    // warning and call nothing back (only developer test code would load scenes).
    enum class LoadSceneMode { Single = 0, Additive = 1 };
    void LoadScene(const std::string& path, LoadSceneMode mode = LoadSceneMode::Single, EAllocType allocType = EAllocType::Persistent);
    void LoadSceneAsync(const std::string& path, LoadSceneMode mode, std::function<void()> onSceneStartLoad = nullptr,
                        std::function<void()> onLoadComplete = nullptr, EAllocType allocType = EAllocType::Persistent);
    void UnloadScene(const std::string& path, std::function<void()> onComplete = nullptr, bool destroyCache = true);

    // High also widens the driver's per-frame budget to 50 ms, BelowNormal sets it back to 2 ms.
    // The game never changes it.
    ThreadPriority BackgroundLoadingPriority() const { return _threadPriority; }
    void SetBackgroundLoadingPriority(ThreadPriority priority);

    void AddAtlasToHandler(const std::shared_ptr<engine::SpriteAtlas>& atlas) { _atlasHandler.AddAtlas(atlas); }
    AtlasHandler& GetAtlasHandler() { return _atlasHandler; }

    // Called by the asset operations.
    void OnResAsyncComplete(ResItemAsyncOperation& operation);
    void OnResAsyncCancel(ResItemAsyncOperation& operation);
    // The key leaves the loads under way without touching its entry.
    void ForgetLoading(uint32_t crc);

    // The cached entry with its class raised and addRefCount more references; nullptr when not cached.
    ResourceItem* _GetCacheItem(uint32_t crc, EAllocType allocType, int addRefCount);
    // Starts or joins the asynchronous load of a path; the operation, or nullptr when the asset is
    // cached (then the callback ran at once) or not in the index.
    std::shared_ptr<ResObjAsyncOperation> LoadResourceAsyncOfKind(const std::string& path, engine::AssetKind kind, ABCallback callback,
                                                                  ICallbackInvoker* invoker, EAllocType allocType);
    engine::AssetPtr LoadResourceOfKind(const std::string& path, engine::AssetKind kind, EAllocType allocType);

    bool IsCached(uint32_t crc) const { return _cacheItems.count(crc) > 0; }
    size_t CacheCount() const { return _cacheItems.size(); }
    const std::vector<ResourceItem*>& NoRefItems() const { return _noRefItemList; }
    bool IsLoading(uint32_t crc) const { return _loadingOperation.count(crc) > 0; }

private:
    ResourceItem* LoadResourceItem(const std::string& path, EAllocType allocType);
    std::shared_ptr<ResObjAsyncOperation> CreateAsyncOperation(uint32_t crc);
    void CacheItem(ResourceItem* item);
    void WashOut();
    bool ReleaseItem(ResourceItem* item, bool destroyCache);
    void ForceReleaseItem(ResourceItem* item);
    static void SetResourceItemAllocType(ResourceItem* item, EAllocType allocType);
    void RemoveFromNoRef(ResourceItem* item);
    // What a dropped callback runs to give its reference back; nothing once this library is gone.
    std::function<void()> GiveBackOnDrop(uint32_t crc);

    ThreadPriority _threadPriority = ThreadPriority::BelowNormal;
    std::map<uint32_t, ResourceItem*> _cacheItems;
    std::unordered_map<uint32_t, std::shared_ptr<ResObjAsyncOperation>> _loadingOperation;
    std::vector<ResourceItem*> _noRefItemList;
    AtlasHandler _atlasHandler;
    // Owner of the callbacks this library registers on operations that may outlive it.
    engine::Lifetime life_;
};

}  // namespace ABSystem
