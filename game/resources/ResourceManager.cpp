/*
 * Keeps a reference-counted cache of index entries, keyed by the CRC of their path, and fills it
 * by synchronous or asynchronous loads. A synchronous load caches its entry at once; an
 * asynchronous one waits in _loadingOperation until OnResAsyncComplete moves its entry to
 * _cacheItems or OnResAsyncCancel undoes it. The maps and _noRefItemList refer to the same
 * entries, which belong to the bundle index, so Initialize has to read that index before the first
 * load. A release that brings a count to 0 parks the entry on _noRefItemList, where a new load
 * takes it back or WashOut evicts it.
 */
#include "resources/ResourceManager.h"

#include <algorithm>

#include "resources/ABUtility.h"
#include "resources/AssetBundleManager.h"
#include "resources/AsyncOperationManager.h"
#include "resources/Crc32.h"
#include "resources/ObjectManager.h"

namespace ABSystem {

// Pairs with the Init call made in Initialize, while the handler member still exists.
ResourceManager::~ResourceManager() { _atlasHandler.UnInit(); }

void ResourceManager::Initialize() {
    // Reloading the index would free the records the cache still points at.
    if (!_cacheItems.empty()) {
        ABUtility::LogWarning("ResourceManager is already initialised; the loaded index is kept");
        return;
    }
    AssetBundleManager::Instance().LoadAssetBundleConfig();
    _atlasHandler.Init();
}

// Compares the numeric values of the classes, so their order in EAllocType decides which one wins;
// a lower or equal class changes nothing.
void ResourceManager::SetResourceItemAllocType(ResourceItem* item, EAllocType allocType) {
    if (static_cast<int>(allocType) > static_cast<int>(item->AllocType)) item->AllocType = allocType;
}

std::function<void()> ResourceManager::GiveBackOnDrop(uint32_t crc) {
    // The life token is copied into the closure and tested first, because `this` may already be
    // gone when a callback is dropped.
    return [this, life = life_.Life(), crc] {
        if (life.Alive()) ReleaseSource(crc);
    };
}

// Erasing keeps the order of the rest, which WashOut relies on to find the oldest at the front.
// One erase is enough, since ReleaseItem adds an entry only when it is absent.
void ResourceManager::RemoveFromNoRef(ResourceItem* item) {
    auto it = std::find(_noRefItemList.begin(), _noRefItemList.end(), item);
    if (it != _noRefItemList.end()) _noRefItemList.erase(it);
}

// Finds or caches the entry and takes one reference on it for the caller, who must give it back if
// the load fails later on.
ResourceItem* ResourceManager::LoadResourceItem(const std::string& path, EAllocType allocType) {
    if (path.empty()) return nullptr;
    const uint32_t crc = Crc32::GetCrc32(path);
    ResourceItem* item = nullptr;
    if (auto it = _cacheItems.find(crc); it != _cacheItems.end()) {
        item = it->second;
        SetResourceItemAllocType(item, allocType);
    } else {
        item = AssetBundleManager::Instance().LoadAssetBundle(crc);
        if (!item) return nullptr;
        // A load of the same asset under way has already raised the class; it only rises.
        if (IsLoading(crc)) SetResourceItemAllocType(item, allocType);
        else item->AllocType = allocType;
        CacheItem(item);
        // Atlases are shared by every screen that shows their sprites, so they are held as
        // Persistent whatever class asked for the asset that needs them.
        for (const auto& atlasPath : item->DependAtlas)
            _atlasHandler.AddAtlas(LoadResource<engine::SpriteAtlas>(atlasPath, EAllocType::Persistent));
    }
    item->SetRefCount(item->RefCount() + 1);
    // A cached entry may have been waiting at count 0; left on the list it could be evicted while
    // in use.
    RemoveFromNoRef(item);
    return item;
}

engine::AssetPtr ResourceManager::LoadResourceOfKind(const std::string& path, engine::AssetKind kind, EAllocType allocType) {
    ResourceItem* item = LoadResourceItem(path, allocType);
    if (!item) return nullptr;
    // Stored before the load because ReleaseItem later reads it to decide whether the atlas
    // handler must forget the entry.
    item->ResourceType = kind;
    if (item->HasLiveBundle()) {
        item->Obj = item->AssetBundle->LoadAsset(item->AssetName);
        if (item->Obj && (kind == engine::AssetKind::Any || item->Obj->Kind() == kind)) return item->Obj;
    }
    ABUtility::LogError(std::string("LoadResource is null : ") + AssetTypeName(kind) + " " + path);
    // Nothing of the asked type is handed out, so no reference is kept for it.
    item->SetRefCount(item->RefCount() - 1);
    // The entry itself stays cached; if its count is now 0 it joins the unreferenced list.
    ReleaseItem(item, false);
    return nullptr;
}

std::shared_ptr<ResObjAsyncOperation> ResourceManager::LoadResourceAsyncOfKind(const std::string& path, engine::AssetKind kind,
                                                                               ABCallback callback, ICallbackInvoker* invoker,
                                                                               EAllocType allocType) {
    if (path.empty()) return nullptr;
    const uint32_t crc = Crc32::GetCrc32(path);
    if (auto it = _cacheItems.find(crc); it != _cacheItems.end()) {
        ResourceItem* item = it->second;
        SetResourceItemAllocType(item, allocType);
        // Without a callback nobody would give a reference back, so a cached asset only has its
        // class raised.
        if (callback.fn) {
            item->SetRefCount(item->RefCount() + 1);
            RemoveFromNoRef(item);
            callback.onDropped = GiveBackOnDrop(crc);
            if (invoker) invoker->Invoke(callback, {nullptr, item->Obj, nullptr});
        }
        return nullptr;
    }
    std::shared_ptr<ResObjAsyncOperation> op;
    bool fresh = false;
    // A second request for a path still loading joins the same operation. Each callback adds its
    // own reference, so two requests with callbacks raise the count by 2 for one load.
    if (auto it = _loadingOperation.find(crc); it != _loadingOperation.end()) {
        op = it->second;
    } else {
        op = CreateAsyncOperation(crc);
        if (!op) return nullptr;
        op->path = path;
        op->callbackInvoker = invoker;
        fresh = true;
    }
    ResourceItem* item = op->resourceItem;
    item->ResourceType = kind;
    SetResourceItemAllocType(item, allocType);
    if (callback.fn) {
        item->SetRefCount(item->RefCount() + 1);
        callback.onDropped = GiveBackOnDrop(crc);
        if (!op->callbackInvoker) op->callbackInvoker = invoker;
        op->AddCallback(std::move(callback));
    }
    // A new operation is registered and handed to the driver only once its callback and reference
    // are in place.
    if (fresh) {
        _loadingOperation.emplace(crc, op);
        AsyncOperationManager::Instance().AddOperation(op);
    }
    return op;
}

// Builds the operation for one entry together with the loads it needs: its own bundle first, then
// its atlases and the other bundles. The caller registers it; nullptr means the index has no such
// entry.
std::shared_ptr<ResObjAsyncOperation> ResourceManager::CreateAsyncOperation(uint32_t crc) {
    AssetBundleManager& abm = AssetBundleManager::Instance();
    ResourceItem* item = abm.GetResourceItem(crc);
    if (!item) return nullptr;
    auto op = std::make_shared<ResObjAsyncOperation>();
    op->crc = crc;
    op->resourceItem = item;
    op->state = EOperationState::Ready;
    if (item->HasLiveBundle()) {
        ABUtility::LogError("ResourceItem 是新的，但是其ab包未释放,会导致ABmanager中的引用计数出错，资源无法释放");
    } else {
        item->AssetBundle = abm.GetAssetBundle(item->ABName);
        // Only a bundle that could not be had at once needs a load of its own, which goes into
        // preOperations.
        if (!item->AssetBundle)
            if (auto pre = abm.LoadAssetBundleAsync(item->ABName)) op->preOperations.push_back(pre);
    }
    // Passing a callback makes each atlas load take one reference, which ReleaseItem gives back
    // when this entry is evicted. A cached atlas reaches the handler right away and returns no
    // operation to wait for.
    for (const auto& atlasPath : item->DependAtlas) {
        ABCallback cb;
        cb.fn = [this](const OperationResult& r) { AddAtlasToHandler(engine::AssetCast<engine::SpriteAtlas>(r.asset)); };
        cb.owner = life_.Life();
        auto atlasOp = LoadResourceAsyncOfKind(atlasPath, engine::AssetKind::SpriteAtlas, std::move(cb),
                                               &CallbackInvoker<engine::SpriteAtlas>::Instance(), EAllocType::Persistent);
        if (atlasOp) op->dependentOperations.push_back(atlasOp);
    }
    for (const auto& dep : item->DependAssetBundle)
        if (auto depOp = abm.LoadAssetBundleAsync(dep)) op->dependentOperations.push_back(depOp);
    return op;
}

bool ResourceManager::ReleaseSource(const std::string& path, bool destroyCache) {
    if (path.empty()) return false;
    return ReleaseSource(Crc32::GetCrc32(path), destroyCache);
}

// Gives back one reference. With two held, the first call leaves 1 and the second leaves 0, which
// parks the entry, or evicts it if destroyCache is set.
bool ResourceManager::ReleaseSource(uint32_t crc, bool destroyCache) {
    if (crc == 0) return false;
    auto it = _cacheItems.find(crc);
    if (it == _cacheItems.end()) {
        ABUtility::LogError("不存在资源：" + std::to_string(crc) + "  可能释放了多次");
        return false;
    }
    ResourceItem* item = it->second;
    item->SetRefCount(item->RefCount() - 1);
    return ReleaseItem(item, destroyCache);
}

// Returns true only when the entry has left the cache, so an ordinary release gives false even
// though it worked. The count must already be lowered by the caller.
bool ResourceManager::ReleaseItem(ResourceItem* item, bool destroyCache) {
    if (!item || item->RefCount() > 0) return false;
    if (!destroyCache) {
        if (std::find(_noRefItemList.begin(), _noRefItemList.end(), item) == _noRefItemList.end()) _noRefItemList.push_back(item);
        return false;
    }
    auto it = _cacheItems.find(item->Crc);
    // An entry can arrive here after it was evicted, for example an atlas that went with its last
    // user during ClearResource; its resources must not be released twice.
    if (it == _cacheItems.end() || it->second != item) return false;
    _cacheItems.erase(it);
    RemoveFromNoRef(item);
    // Gives back the reference this entry took on each atlas when it was loaded; an atlas still
    // used by others survives.
    for (const auto& atlasPath : item->DependAtlas) ReleaseSource(atlasPath, true);
    if (item->ResourceType == engine::AssetKind::SpriteAtlas) _atlasHandler.RemoveAtlas(item);
    AssetBundleManager::Instance().ReleaseAsset(item);
    item->Obj.reset();
    item->AssetBundle.reset();
    item->AllocType = EAllocType::None;
    return true;
}

void ResourceManager::ForceReleaseItem(ResourceItem* item) {
    // ReleaseItem refuses entries with a count above 0, so the references still held are written
    // off first.
    item->SetRefCount(0);
    ReleaseItem(item, true);
}

void ResourceManager::CacheItem(ResourceItem* item) {
    // Room is made before the insertion, so the new entry cannot be among those evicted.
    WashOut();
    if (!_cacheItems.emplace(item->Crc, item).second)
        ABUtility::LogError("Error：CacheItem Duplicate :" + item->AssetName + " " + std::to_string(item->Crc));
}

// With 100 unreferenced entries nothing happens; with 101 the 50 at the front go and at most 51
// remain. The gap spares later loads from evicting each time.
void ResourceManager::WashOut() {
    if (static_cast<int>(_noRefItemList.size()) <= MAX_CACHECOUNT) return;
    for (int i = 0; i < 50 && !_noRefItemList.empty(); ++i) {
        ResourceItem* oldest = _noRefItemList.front();
        _noRefItemList.erase(_noRefItemList.begin());
        // The entry has already left the list, and ReleaseItem may remove further ones from it, so
        // the loop tests for empty on each pass.
        ReleaseItem(oldest, true);
    }
}

void ResourceManager::ClearResource(EAllocType type) {
    ObjectManager::Instance().ClearGameobjs(type);
    AsyncOperationManager::Instance().ClearOperation(type);
    // Collected first because ForceReleaseItem erases from _cacheItems, also for dependent
    // atlases, which would break the iteration.
    std::vector<ResourceItem*> list;
    for (auto& [crc, item] : _cacheItems) {
        if (item->AllocType != type) continue;
        RemoveFromNoRef(item);
        list.push_back(item);
    }
    for (ResourceItem* item : list) ForceReleaseItem(item);
}

void ResourceManager::SetBackgroundLoadingPriority(ThreadPriority priority) {
    if (priority == _threadPriority) return;
    _threadPriority = priority;
    // The budget counts units of 100 ns: 500000 is 50 ms and 20000 is 2 ms. Low and Normal are
    // stored but leave the budget as it was, so High followed by Normal keeps 50 ms.
    if (priority == ThreadPriority::High) AsyncOperationManager::MaxOpreationTimePreFrame = 500000;
    else if (priority == ThreadPriority::BelowNormal) AsyncOperationManager::MaxOpreationTimePreFrame = 20000;
}

void ResourceManager::LoadScene(const std::string& path, LoadSceneMode, EAllocType) {
    ABUtility::LogWarning("LoadScene is not supported by this engine: " + path);
}

void ResourceManager::LoadSceneAsync(const std::string& path, LoadSceneMode, std::function<void()>, std::function<void()>, EAllocType) {
    ABUtility::LogWarning("LoadSceneAsync is not supported by this engine: " + path);
}

void ResourceManager::UnloadScene(const std::string& path, std::function<void()>, bool) {
    ABUtility::LogWarning("UnloadScene is not supported by this engine: " + path);
}

// With addRefCount 0 the entry stays on the unreferenced list if it is there, so it can still be
// evicted.
ResourceItem* ResourceManager::_GetCacheItem(uint32_t crc, EAllocType allocType, int addRefCount) {
    auto it = _cacheItems.find(crc);
    if (it == _cacheItems.end()) return nullptr;
    ResourceItem* item = it->second;
    SetResourceItemAllocType(item, allocType);
    item->SetRefCount(item->RefCount() + addRefCount);
    if (addRefCount > 0) RemoveFromNoRef(item);
    return item;
}

void ResourceManager::OnResAsyncComplete(ResItemAsyncOperation& operation) {
    if (_loadingOperation.erase(operation.crc) == 0) ABUtility::LogError("Error：OnResAsyncComplete");
    if (operation.resourceItem) CacheItem(operation.resourceItem);
}

void ResourceManager::OnResAsyncCancel(ResItemAsyncOperation& operation) {
    if (_loadingOperation.erase(operation.crc) == 0) ABUtility::LogError("Error：OnResAsyncCancel ");
    ResourceItem* item = operation.resourceItem;
    if (!item) return;
    if (_cacheItems.count(item->Crc)) {
        // A synchronous load cached the asset meanwhile: the entry is kept, and only the
        // references taken for this load's callbacks are given back.
        auto callbacks = std::move(operation.onLoadFinish);
        operation.onLoadFinish.clear();
        for (auto& cb : callbacks)
            if (cb.onDropped) cb.onDropped();
        return;
    }
    // Nobody else cached the entry, so it goes back to its unloaded state, ready for a later load
    // to start from count 0.
    item->Obj.reset();
    item->SetRefCount(0);
    AssetBundleManager::Instance().ReleaseAsset(item);
    item->AssetBundle.reset();
    item->AllocType = EAllocType::None;
}

void ResourceManager::ForgetLoading(uint32_t crc) { _loadingOperation.erase(crc); }

}  // namespace ABSystem
