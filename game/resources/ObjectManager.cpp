/*
 * Makes, tracks, parks and destroys clones of object templates. A request first tries the pool for
 * its path's CRC; failing that, it loads the template, clones it and registers a GobjItem in
 * _insObjDic, which owns the item. _objPoolDic holds only raw pointers to those items, so an item
 * has to leave its pool list before it leaves _insObjDic, and IsReady tells whether it is in one.
 * An asynchronous request does the same work in steps, as InsAsyncOperation::Update moves from
 * Ready through Start to ActionFinish. DestroyClone is the one place where a registered clone's
 * template reference is given back.
 */
#include "resources/ObjectManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "resources/ABUtility.h"
#include "resources/AsyncOperationManager.h"
#include "resources/CallbackInvoker.h"
#include "resources/Crc32.h"
#include "resources/ObjectPool.h"
#include "resources/ResourceManager.h"

namespace ABSystem {

namespace {
constexpr const char* kPoolRootName = "ObjectManagerPool";
}

// ---- InsAsyncOperation ----

void InsAsyncOperation::Abandon() {
    // Removes the operation from the manager's maps and recycles its unused item before the
    // operation itself is ended.
    ObjectManager::Instance().OnAsyncOperationCancel(*this);
    End(false);
}

// Takes at most one step per call: Ready waits for the load and fetches the template, Start makes
// the clone, and ActionFinish runs callbacks. The clone is therefore registered at least one call
// before a callback sees it.
bool InsAsyncOperation::Update() {
    switch (state) {
        case EOperationState::Ready: {
            if (!gobjItem || !instantiateParams) {
                ABUtility::LogError("异步实例化参数错误");
                Abandon();
                break;
            }
            if (preOperation && !preOperation->isDone()) break;
            preOperation.reset();
            // The template's load ended; without a cached template there is nothing to clone.
            ResourceManager& rm = ResourceManager::Instance();
            _resourceItem = rm._GetCacheItem(gobjItem->Crc, gobjItem->AllocType, 1);
            if (!_resourceItem) {
                Abandon();
                break;
            }
            gobjItem->OriginalObj = _resourceItem->GetObject<engine::ObjectTemplate>();
            if (!gobjItem->OriginalObj) {
                // The cached entry holds no object template, so the reference just obtained is
                // given back before ending.
                rm.ReleaseSource(gobjItem->Crc);
                Abandon();
                break;
            }
            state = EOperationState::Start;
            break;
        }
        case EOperationState::Start: {
            if (cancel) {
                Abandon();
                break;
            }
            clone = instantiateParams->InstantiateObj(gobjItem->OriginalObj);
            if (!clone) {
                // The template could not be made (logged): its reference goes back.
                ResourceManager::Instance().ReleaseSource(gobjItem->Crc);
                Abandon();
                break;
            }
            // Hands the item over to the manager, which leaves gobjItem null, so a later Reset of
            // this operation cannot recycle an item that is in use.
            ObjectManager::Instance().OnAsyncOperationComplete(*this);
            state = EOperationState::ActionFinish;
            break;
        }
        case EOperationState::ActionFinish: DoFirstCallback(); break;
        default: break;
    }
    return true;
}

// What happens depends on the state. In Ready no template reference has been taken and no clone
// made, so the operation can end at once. In ActionFinish the clone is already registered, and
// only the callbacks still waiting are dropped.
void InsAsyncOperation::Cancel() {
    cancel = true;
    if (state == EOperationState::ActionFinish) {
        DropCallbacks();
        state = EOperationState::Complete;
    } else if (state == EOperationState::Ready) {
        Abandon();
    }
}

void InsAsyncOperation::Reset() {
    MAsyncOperationBase::Reset();
    if (instantiateParams) {
        // The raw pointer is taken first because the call gives ownership away: the parameters
        // recycle themselves, and the member is left null.
        auto* raw = instantiateParams.get();
        raw->Recycle(std::move(instantiateParams));
    }
    if (gobjItem) {
        gobjItem->Reset();
        ObjectPool::Recycle(std::move(gobjItem));
    }
    preOperation.reset();
    _resourceItem = nullptr;
    clone = nullptr;
}

// ---- ObjectManager ----

ObjectManager::InstanceId ObjectManager::IdOf(const engine::GameObject* obj) {
    // Packs the slot index into the high 32 bits and the generation into the low ones: index 3,
    // generation 2 gives 0x0000000300000002. An object that later reuses the slot with another
    // generation gets a different id. Null gives 0.
    if (!obj) return 0;
    const engine::TrackId id = obj->Id();
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

ObjectManager::~ObjectManager() {
    // Only sets the flag. Calling Cancel() here could erase entries from the very map this loop is
    // walking.
    for (auto& [id, op] : _loadingOperation) op->cancel = true;
}

engine::GameObject* ObjectManager::PoolRoot() {
    // The reference goes null when the root is destroyed, for instance along with its scene, and a
    // new root is then made in the current scene.
    if (engine::GameObject* root = poolRoot_.Get()) return root;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    engine::GameObject* root = scene->CreateObject(kPoolRootName);
    root->SetActive(false);
    poolRoot_ = root;
    return root;
}

engine::GameObject* ObjectManager::TakeFromPool(uint32_t crc, InstantiateParams& params) {
    auto it = _objPoolDic.find(crc);
    if (it == _objPoolDic.end()) return nullptr;
    auto& list = it->second;
    while (!list.empty()) {
        GobjItem* item = list.back();
        list.pop_back();
        // Cleared as soon as the item is off the list, so that DestroyClone below does not search
        // the pool for it.
        item->IsReady = false;
        engine::GameObject* clone = item->CloneObj.Get();
        if (!clone || clone->IsDestroying()) {
            // Destroyed by someone else while parked: forget it and give its reference back.
            DestroyClone(item->Id, false);
            continue;
        }
        // Placed while still inactive, so the clone is already in position when it becomes active.
        params.SetObjParams(clone);
        clone->SetActive(true);
        return clone;
    }
    return nullptr;
}

engine::GameObject* ObjectManager::InstantiateWith(const std::string& path, std::unique_ptr<InstantiateParams> params, EAllocType allocType) {
    const uint32_t crc = Crc32::GetCrc32(path);
    // A pooled clone brings its own item and template reference, so nothing is loaded, and
    // allocType has no effect on it.
    engine::GameObject* clone = TakeFromPool(crc, *params);
    if (!clone) {
        auto item = ObjectPool::Spawn<GobjItem>();
        item->Reset();
        item->Crc = crc;
        item->AllocType = allocType;
        ResourceManager& rm = ResourceManager::Instance();
        // A successful load leaves one reference on the template. It belongs to the clone from
        // here on and has to be released on any path that registers none.
        item->OriginalObj = rm.LoadResource<engine::ObjectTemplate>(path, allocType);
        if (!item->OriginalObj) {
            ABUtility::LogError("找不到预设 path = " + path);
            item->Reset();
            ObjectPool::Recycle(std::move(item));
        } else {
            clone = params->InstantiateObj(item->OriginalObj);
            if (!clone) {
                // The template could not be made (logged there): its reference goes back.
                rm.ReleaseSource(crc);
                item->Reset();
                ObjectPool::Recycle(std::move(item));
            } else {
                item->CloneObj = clone;
                Register(std::move(item));
            }
        }
    }
    // Reached on success and on failure alike, so the parameters always go back to their pool.
    auto* raw = params.get();
    raw->Recycle(std::move(params));
    return clone;
}

engine::GameObject* ObjectManager::Instantiate(const std::string& path, engine::GameObject* parent, bool instantiateInWorldSpace, EAllocType allocType) {
    auto p = InstantiateParamsFactory::CreateParams<InstantiateParams1>();
    p->Parent = parent;
    p->InstantiateInWorldSpace = instantiateInWorldSpace;
    return InstantiateWith(path, std::move(p), allocType);
}

engine::GameObject* ObjectManager::Instantiate(const std::string& path, engine::Vector3 position, float rotationZ, engine::GameObject* parent,
                                               EAllocType allocType) {
    auto p = InstantiateParamsFactory::CreateParams<InstantiateParams2>();
    p->Parent = parent;
    p->Position = position;
    p->RotationZ = rotationZ;
    return InstantiateWith(path, std::move(p), allocType);
}

engine::GameObject* ObjectManager::Instantiate(const std::string& path, engine::Vector3 position, float rotationZ, engine::Vector3 scale,
                                               engine::GameObject* parent, EAllocType allocType) {
    auto p = InstantiateParamsFactory::CreateParams<InstantiateParams3>();
    p->Parent = parent;
    p->Position = position;
    p->RotationZ = rotationZ;
    p->Scale = scale;
    return InstantiateWith(path, std::move(p), allocType);
}

uint32_t ObjectManager::InstantiateAsync(const std::string& path, std::function<void(engine::GameObject*)> onComplete, engine::GameObject* parent,
                                         bool instantiateInWorldSpace, EAllocType allocType, engine::LifetimeRef owner) {
    const uint32_t crc = Crc32::GetCrc32(path);
    auto params = InstantiateParamsFactory::CreateParams<InstantiateParams1>();
    params->Parent = parent;
    params->InstantiateInWorldSpace = instantiateInWorldSpace;
    if (engine::GameObject* pooled = TakeFromPool(crc, *params)) {
        auto* raw = params.get();
        raw->Recycle(std::move(params));
        // Runs directly, before this function returns and not through CallbackInvoker, so an
        // exception from the callback reaches the caller.
        if (onComplete && owner.Alive()) onComplete(pooled);
        return 0;
    }
    auto op = std::make_shared<InsAsyncOperation>();
    op->gobjItem = ObjectPool::Spawn<GobjItem>();
    op->gobjItem->Reset();
    op->gobjItem->Crc = crc;
    op->gobjItem->AllocType = allocType;
    op->instantiateParams = std::move(params);
    // Starts or joins the template's load; no reference is taken until the clone is made.
    op->preOperation = ResourceManager::Instance().LoadResourceAsyncOfKind(path, engine::AssetKind::Template, ABCallback{}, nullptr, allocType);
    op->state = EOperationState::Ready;
    op->callbackInvoker = &CallbackInvoker<engine::GameObject>::Instance();
    if (onComplete) {
        ABCallback cb;
        cb.fn = [fn = std::move(onComplete)](const OperationResult& r) { fn(r.object); };
        cb.owner = owner;
        op->AddCallback(std::move(cb));
    }
    const uint32_t id = AsyncOperationManager::Instance().AddOperation(op);
    _loadingOperation.emplace(id, op);
    // Held weakly, so this entry does not keep a finished operation alive. Unlike the
    // _loadingOperation entry, it stays when the clone is made, which lets CancleLoad still stop
    // the callbacks.
    pendingCallbacks_.emplace(id, op);
    return id;
}

// Turns false once the clone is registered, which is before its callbacks have run.
bool ObjectManager::IsingAsyncLoad(uint32_t id) const { return _loadingOperation.count(id) > 0; }

void ObjectManager::CancleLoad(uint32_t id) {
    auto it = pendingCallbacks_.find(id);
    if (it == pendingCallbacks_.end()) return;
    // The local shared_ptr keeps the operation alive while Cancel erases the manager's own entry
    // for it. An unknown id, or an operation already gone, is ignored.
    auto op = it->second.lock();
    pendingCallbacks_.erase(it);
    if (op && !op->isDone()) op->Cancel();
}

void ObjectManager::Register(std::unique_ptr<GobjItem> item) {
    // The id comes from the clone, so CloneObj must be set before this call.
    item->Id = IdOf(item->CloneObj.Get());
    const InstanceId id = item->Id;
    _insObjDic[id] = std::move(item);
}

void ObjectManager::OnAsyncOperationComplete(InsAsyncOperation& operation) {
    if (_loadingOperation.erase(operation.ID) == 0) ABUtility::LogError("Error：OnAsyncOperationComplete");
    if (!operation.gobjItem || !operation.clone) return;
    operation.gobjItem->CloneObj = operation.clone;
    Register(std::move(operation.gobjItem));
}

void ObjectManager::OnAsyncOperationCancel(InsAsyncOperation& operation) {
    if (_loadingOperation.erase(operation.ID) == 0) ABUtility::LogError("Error：OnAsyncOperationCancel ");
    pendingCallbacks_.erase(operation.ID);
    if (operation.gobjItem) {
        operation.gobjItem->Reset();
        ObjectPool::Recycle(std::move(operation.gobjItem));
    }
}

void ObjectManager::ReleaseObj(engine::GameObject* obj, bool destroyCache, int maxCacheCount) {
    if (!obj) return;
    // destroyCache overrides the limit by turning it into 0, the value that means destroy.
    ReleaseObj(IdOf(obj), destroyCache ? 0 : maxCacheCount);
}

void ObjectManager::Park(GobjItem* item, std::vector<GobjItem*>& list) {
    engine::GameObject* clone = item->CloneObj.Get();
    // A clone destroyed by someone else is parked as an empty item; TakeFromPool discards it later
    // and releases its reference.
    if (clone) {
        clone->SetActive(false);
        if (engine::GameObject* root = PoolRoot()) clone->SetParent(root, false);
    }
    item->IsReady = true;
    list.push_back(item);
}

void ObjectManager::ReleaseObj(InstanceId id, int maxCacheCount) {
    auto it = _insObjDic.find(id);
    if (it == _insObjDic.end()) {
        ABUtility::LogError("释放物体失败：不是ObjectManager生成出来的Obj");
        return;
    }
    GobjItem* item = it->second.get();
    // Tested before IsReady, so a limit of 0 destroys a parked clone as well.
    if (maxCacheCount == 0) {
        DestroyClone(id, true);
        return;
    }
    // Parked already: parking it twice would hand the same clone out twice.
    if (item->IsReady) return;
    auto& list = _objPoolDic[item->Crc];
    // With a limit of 3, a clone is parked while the list holds 0 to 2 items and destroyed when it
    // holds 3. A negative limit always parks.
    if (maxCacheCount < 0 || static_cast<int>(list.size()) < maxCacheCount) Park(item, list);
    else DestroyClone(id, false);
}

void ObjectManager::DestroyClone(InstanceId id, bool destroyCache) {
    auto it = _insObjDic.find(id);
    if (it == _insObjDic.end()) return;
    // The item leaves the map before the scene object is destroyed, so a nested release of the
    // same id finds nothing and cannot give the reference back twice.
    std::unique_ptr<GobjItem> item = std::move(it->second);
    _insObjDic.erase(it);
    if (item->IsReady) {
        // The list holds a raw pointer to this item, which would otherwise outlast its time as a
        // tracked clone and could be handed out again.
        if (auto pool = _objPoolDic.find(item->Crc); pool != _objPoolDic.end()) std::erase(pool->second, item.get());
    }
    if (engine::GameObject* clone = item->CloneObj.Get())
        if (engine::Scene* scene = clone->GetScene()) scene->Destroy(clone);
    // Done even when the clone is already gone, because the reference belongs to the item and not
    // to the living object.
    ResourceManager::Instance().ReleaseSource(item->Crc, destroyCache);
    item->Reset();
    ObjectPool::Recycle(std::move(item));
}

void ObjectManager::ClearPoolCache(EAllocType type) {
    std::vector<uint32_t> emptied;
    for (auto& [crc, list] : _objPoolDic) {
        // Walks backwards so that erasing an entry does not shift those still to be visited.
        for (size_t i = list.size(); i-- > 0;) {
            GobjItem* item = list[i];
            if (item->AllocType != type) continue;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            // Keeps DestroyClone from searching and changing the list this loop is walking.
            item->IsReady = false;
            DestroyClone(item->Id, true);
        }
        // Empty lists are only noted here, since erasing a map entry inside the range loop would
        // invalidate its iterator.
        if (list.empty()) emptied.push_back(crc);
    }
    for (uint32_t crc : emptied) _objPoolDic.erase(crc);
}

void ObjectManager::ClearGameobjs(EAllocType type) {
    ClearPoolCache(type);
    // After the parked clones, those in use follow. Their ids are gathered first because
    // DestroyClone erases from _insObjDic.
    std::vector<InstanceId> ids;
    for (auto& [id, item] : _insObjDic)
        if (item->AllocType == type) ids.push_back(id);
    for (InstanceId id : ids) DestroyClone(id, true);
}

void ObjectManager::ClearPoolCache() {
    // Covers every allocation class. The ids come from _insObjDic, and DestroyClone takes each
    // item off its pool list, so the final clear drops only the lists themselves.
    std::vector<InstanceId> ids;
    for (auto& [id, item] : _insObjDic)
        if (item->IsReady) ids.push_back(id);
    for (InstanceId id : ids) DestroyClone(id, true);
    _objPoolDic.clear();
}

void ObjectManager::PreInstantiate(const std::string& path, int count, engine::GameObject* parent, bool instantiateInWorldSpace, EAllocType allocType) {
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < count; ++i) {
        auto p = InstantiateParamsFactory::CreateParams<InstantiateParams1>();
        p->Parent = parent;
        p->InstantiateInWorldSpace = instantiateInWorldSpace;
        // New clones only: the pool is filled, not drawn from.
        const uint32_t crc = Crc32::GetCrc32(path);
        // Set aside so that TakeFromPool finds nothing and a new clone is made, then put back:
        // with 2 parked and a count of 3, the pool ends up with 5.
        auto keep = std::move(_objPoolDic[crc]);
        _objPoolDic.erase(crc);
        engine::GameObject* clone = InstantiateWith(path, std::move(p), allocType);
        if (!keep.empty()) _objPoolDic[crc] = std::move(keep);
        // One failure ends the loop, but the clones made before it are still parked below.
        if (!clone) break;
        made.push_back(clone);
    }
    for (engine::GameObject* clone : made) ReleaseObj(clone);
}

// True for parked clones as well as those in use, until they are destroyed.
bool ObjectManager::IsObjectManagerCreated(const engine::GameObject* obj) const { return obj && _insObjDic.count(IdOf(obj)) > 0; }

size_t ObjectManager::ParkedCount(const std::string& path) const {
    auto it = _objPoolDic.find(Crc32::GetCrc32(path));
    // Counts list entries, including those whose clone was destroyed from outside while parked.
    return it == _objPoolDic.end() ? 0 : it->second.size();
}

}  // namespace ABSystem
