/*
 * Keeps bundle files alive by reference count and links index entries to them. Index entries are
 * keyed by the crc stored with them, registered bundles by the crc of the bundle name, and that
 * same bundle crc keys the loads still running. The index must be read before an asset can be
 * loaded by crc. Synchronous loads all pass through LoadBundleCounted, while asynchronous ones
 * register an empty item first and OnAsyncLoadComplete fills it in later. UnLoadAssetBundle takes
 * counts back and, at zero, unloads the bundle or cancels its load.
 */
#include "resources/AssetBundleManager.h"

#include "engine/assets/TextAsset.h"
#include "resources/ABConst.h"
#include "resources/ABUtility.h"
#include "resources/AssetBundleConfig.h"
#include "resources/AsyncOperationManager.h"
#include "resources/Crc32.h"
#include "resources/ObjectPool.h"

namespace ABSystem {

namespace {

// Bundle names come from the index; only a plain file name may reach the bundle folder.
bool IsPlainFileName(const std::string& name) {
    // An empty name would address the folder itself, and a separator could lead out of it: "../a"
    // is refused for its slash. A NUL would end the name early wherever the path is read as a C
    // string.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

AssetBundleManager::~AssetBundleManager() {
    // Cancelling comes first: a load whose request is still running then unloads its bundle itself
    // on arrival, without calling back into this object.
    for (auto& [crc, op] : _loadingAsyncOperations) op->Cancel();
    for (auto& [crc, item] : _assetBundleItemDic)
        if (item->HasLiveBundle()) item->AssetBundle->Unload(true);
    if (configBundle_) configBundle_->Unload(true);
}

bool AssetBundleManager::LoadAssetBundleConfig() {
    // With bundle loading switched off there is no index to read: the result is false without a
    // log entry, and the tables stay as they are.
    if (!ABConst::LoadFormAssetBundle) return false;
    // The map owns the entries, so every ResourceItem pointer handed out earlier dies here and
    // must not be kept across a reload.
    _resourceItemDic.clear();
    if (configBundle_) configBundle_->Unload(true);
    configBundle_ = engine::AssetBundle::LoadFromFile(ABConst::LoadABPath() + ABConst::ABConfigBundleName);
    auto text = configBundle_ ? configBundle_->LoadAsset<engine::TextAsset>(ABConst::ABConfigName) : nullptr;
    if (!text) {
        ABUtility::LogError("AssetBundleConfig is no exist!");
        return false;
    }
    std::string error;
    std::vector<std::string> skipped;
    auto config = AssetBundleConfig::Parse(text->Text(), &error, &skipped);
    if (!config) {
        ABUtility::LogError("AssetBundleConfig is no exist! " + error);
        return false;
    }
    for (const auto& s : skipped) ABUtility::LogError("AssetBundleConfig: " + s + " is malformed and skipped");
    for (auto& b : config->ABList) {
        // The first entry for a crc wins; a later one with the same crc is logged and dropped, and
        // the rest of the index still loads.
        if (_resourceItemDic.count(b.Crc)) {
            ABUtility::LogError("重复的Crc 资源名:" + b.AssetName + " ab包名：" + b.ABName);
            continue;
        }
        auto item = std::make_unique<ResourceItem>();
        item->Crc = b.Crc;
        item->AssetName = std::move(b.AssetName);
        item->ABName = std::move(b.ABName);
        item->DependAssetBundle = std::move(b.ABDependce);
        item->DependAtlas = std::move(b.AtalsDependce);
        _resourceItemDic.emplace(item->Crc, std::move(item));
    }
    return true;
}

ResourceItem* AssetBundleManager::GetResourceItem(uint32_t crc) {
    auto it = _resourceItemDic.find(crc);
    if (it == _resourceItemDic.end()) {
        ABUtility::LogError("AB包资源获取失败：crc=" + std::to_string(crc));
        return nullptr;
    }
    return it->second.get();
}

ResourceItem* AssetBundleManager::LoadAssetBundle(uint32_t crc) {
    auto it = _resourceItemDic.find(crc);
    if (it == _resourceItemDic.end()) {
        ABUtility::LogError("LoadResourceAssetBundle error: can not find crc " + std::to_string(crc) + " in AssetBundleConfig");
        return nullptr;
    }
    ResourceItem* item = it->second.get();
    // An entry whose bundle is still live is returned without a new count, so repeated calls for
    // one crc hold one set of references, not one per call.
    if (item->HasLiveBundle()) return item;
    LoadStatus status;
    auto own = LoadBundleCounted(item->ABName, &status);
    if (!own) {
        // Without its own bundle the asset cannot be had: give back the count taken for it.
        if (status == LoadStatus::Failed) UnLoadAssetBundle(item->ABName);
        item->AssetBundle.reset();
        return nullptr;
    }
    item->AssetBundle = own;
    // A dependency that cannot be read does not fail the asset: the error is logged and its count
    // stays taken, for ReleaseAsset to give back.
    for (const auto& dep : item->DependAssetBundle) LoadBundleCounted(dep, &status);
    return item;
}

std::shared_ptr<engine::AssetBundle> AssetBundleManager::LoadAssetBundle(const std::string& name) {
    LoadStatus status;
    return LoadBundleCounted(name, &status);
}

// Both failures return nullptr, so `status` tells the caller whether a count was taken: Refused
// took none, Failed took one. For a name loaded twice the count goes 1, then 2, and the second
// call returns the live bundle without reading the file.
std::shared_ptr<engine::AssetBundle> AssetBundleManager::LoadBundleCounted(const std::string& name, LoadStatus* status) {
    const uint32_t crc = Crc32::GetCrc32(name);
    if (_loadingAsyncOperations.count(crc)) {
        ABUtility::LogError("同步请求的资源正在进行异步加载，无法继续请求");
        *status = LoadStatus::Refused;
        return nullptr;
    }
    // A new crc gets an empty slot, a known one its existing item. Counting happens before the
    // file is read, so a failed read leaves a registered item without a bundle, and the next call
    // tries the file again.
    auto& slot = _assetBundleItemDic[crc];
    if (!slot) slot = ObjectPool::Spawn<AssetBundleItem>();
    AssetBundleItem* item = slot.get();
    item->SetRefCount(item->RefCount() + 1);
    if (item->HasLiveBundle()) {
        *status = LoadStatus::Loaded;
        return item->AssetBundle;
    }
    const std::string file = ABConst::LoadABPath() + name;
    item->AssetBundle = IsPlainFileName(name) ? engine::AssetBundle::LoadFromFile(file) : nullptr;
    if (!item->AssetBundle) ABUtility::LogError(" Load AssetBundle Error:" + file);
    *status = item->AssetBundle ? LoadStatus::Loaded : LoadStatus::Failed;
    return item->AssetBundle;
}

std::shared_ptr<ABAsyncOperation> AssetBundleManager::LoadAssetBundleAsync(const std::string& name) {
    const uint32_t crc = Crc32::GetCrc32(name);
    if (auto it = _assetBundleItemDic.find(crc); it != _assetBundleItemDic.end()) {
        AssetBundleItem* item = it->second.get();
        // The caller is counted whether or not the load is finished, and joins the running
        // operation if there is one: two requests in a row give a count of 2 and one file read.
        item->SetRefCount(item->RefCount() + 1);
        if (auto op = _loadingAsyncOperations.find(crc); op != _loadingAsyncOperations.end()) return op->second;
        if (!item->HasLiveBundle()) ABUtility::LogError("Error:资源或流程有问题");
        return nullptr;
    }
    auto item = ObjectPool::Spawn<AssetBundleItem>();
    item->AssetBundle.reset();
    item->SetRefCount(1);
    // The item is registered before the load has begun, so that further requests and releases of
    // the same name find it and its count.
    _assetBundleItemDic.emplace(crc, std::move(item));
    auto op = std::make_shared<ABAsyncOperation>();
    op->crc = crc;
    op->name = name;
    op->state = EOperationState::Ready;
    _loadingAsyncOperations.emplace(crc, op);
    AsyncOperationManager::Instance().AddOperation(op);
    return op;
}

void AssetBundleManager::OnAsyncLoadComplete(uint32_t crc, std::shared_ptr<engine::AssetBundle> bundle) {
    // This goes first whatever arrived, null included: while the entry stays, LoadBundleCounted
    // refuses the name.
    _loadingAsyncOperations.erase(crc);
    if (auto it = _assetBundleItemDic.find(crc); it != _assetBundleItemDic.end()) {
        AssetBundleItem* item = it->second.get();
        if (item->HasLiveBundle()) {
            // The registry already holds this bundle: the late copy is not kept.
            ABUtility::LogError("回调流程异常");
            if (bundle && bundle != item->AssetBundle) bundle->Unload(true);
            return;
        }
        // After a failed load this stores null. The item stays registered with its counts until
        // its holders release it.
        item->AssetBundle = std::move(bundle);
        return;
    }
    // With no item registered, no later release could reach this bundle, so it is unloaded at
    // once.
    if (bundle) bundle->Unload(true);
}

// A plain lookup that takes no count. The item may be registered while its bundle is still loading
// or after a failed load, so callers have to check HasLiveBundle.
AssetBundleItem* AssetBundleManager::GetAssetBundleItem(const std::string& name, uint32_t crc) {
    if (crc == 0) crc = Crc32::GetCrc32(name);
    auto it = _assetBundleItemDic.find(crc);
    return it == _assetBundleItemDic.end() ? nullptr : it->second.get();
}

std::shared_ptr<engine::AssetBundle> AssetBundleManager::GetAssetBundle(const std::string& name, uint32_t crc) {
    AssetBundleItem* item = GetAssetBundleItem(name, crc);
    if (!item || !item->HasLiveBundle()) return nullptr;
    item->SetRefCount(item->RefCount() + 1);
    return item->AssetBundle;
}

void AssetBundleManager::ReleaseAsset(ResourceItem* item) {
    if (!item) return;
    // Say assets in bundles A and B both depend on C, which then stands at 2. Releasing the first
    // asset brings C to 1 and A to 0, so only A is unloaded.
    for (const auto& dep : item->DependAssetBundle) UnLoadAssetBundle(dep);
    UnLoadAssetBundle(item->ABName);
}

void AssetBundleManager::UnLoadAssetBundle(const std::string& name) {
    const uint32_t crc = Crc32::GetCrc32(name);
    auto it = _assetBundleItemDic.find(crc);
    if (it == _assetBundleItemDic.end()) return;
    AssetBundleItem* item = it->second.get();
    item->SetRefCount(item->RefCount() - 1);
    if (item->RefCount() > 0) return;
    if (item->HasLiveBundle()) {
        item->AssetBundle->Unload(true);
    } else if (auto op = _loadingAsyncOperations.find(crc); op != _loadingAsyncOperations.end()) {
        // The count ran out during the load. The operation disposes of its own bundle, and erasing
        // it here lets the name be requested afresh.
        op->second->Cancel();
        _loadingAsyncOperations.erase(op);
    }
    // The item leaves the map before it is reset and recycled, so the registry never points at an
    // item that is back in the pool.
    auto owned = std::move(it->second);
    _assetBundleItemDic.erase(it);
    owned->Reset();
    ObjectPool::Recycle(std::move(owned));
}

}  // namespace ABSystem
