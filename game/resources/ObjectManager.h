#pragma once
// Scene objects made from object templates by path. Every clone is tracked; on release it is parked
// (deactivated, under the pool root) in a pool per template or destroyed. A later request for the
// same template reuses the newest parked clone. Each clone holds one reference on its template in
// the resource cache from the moment it is made until it is destroyed, parked time included, and
// keeps the allocation class of the request that made it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "resources/AsyncOperations.h"
#include "resources/EAllocType.h"
#include "resources/InstantiateParams.h"
#include "resources/Singleton.h"

namespace engine {
class GameObject;
}

namespace ABSystem {

class ResourceItem;

// One clone.
struct GobjItem {
    uint32_t Crc = 0;
    std::shared_ptr<engine::ObjectTemplate> OriginalObj;
    engine::Ref<engine::GameObject> CloneObj;
    EAllocType AllocType = EAllocType::None;
    bool IsReady = false;  // parked in the pool
    uint64_t Id = 0;       // the clone's instance id, its key among the clones
    void Reset() {
        Id = 0;
        Crc = 0;
        OriginalObj.reset();
        CloneObj.Reset();
        AllocType = EAllocType::None;
        IsReady = false;
    }
};

// An asynchronous instancing: waits for the template's load, then clones it on a later frame.
class InsAsyncOperation final : public MAsyncOperationBase {
public:
    InsAsyncOperation() { operationType = EResOperationType::Instantiate; }
    std::unique_ptr<GobjItem> gobjItem;  // owned until the clone is registered
    std::shared_ptr<MAsyncOperationBase> preOperation;
    std::unique_ptr<InstantiateParams> instantiateParams;
    ResourceItem* _resourceItem = nullptr;
    engine::GameObject* clone = nullptr;

    bool Update() override;
    void Cancel() override;
    void Reset() override;
    OperationResult Result() const override { return {nullptr, nullptr, clone}; }

private:
    // Ends without a clone or a callback.
    void Abandon();
};

class ObjectManager : public Singleton<ObjectManager> {
public:
    using InstanceId = uint64_t;
    // The object's stable id (its tracking slot and generation).
    static InstanceId IdOf(const engine::GameObject* obj);

    ObjectManager() = default;
    ~ObjectManager();

    engine::GameObject* Instantiate(const std::string& path, engine::GameObject* parent = nullptr, bool instantiateInWorldSpace = true,
                                    EAllocType allocType = EAllocType::Persistent);
    engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position, float rotationZ, engine::GameObject* parent,
                                    EAllocType allocType = EAllocType::Persistent);
    engine::GameObject* Instantiate(const std::string& path, engine::Vector3 position, float rotationZ, engine::Vector3 scale,
                                    engine::GameObject* parent, EAllocType allocType = EAllocType::Persistent);

    // 0 when served from the pool at once (onComplete already ran), else the operation id. The
    // callback does not run once `owner` is gone.
    uint32_t InstantiateAsync(const std::string& path, std::function<void(engine::GameObject*)> onComplete, engine::GameObject* parent = nullptr,
                              bool instantiateInWorldSpace = true, EAllocType allocType = EAllocType::Persistent, engine::LifetimeRef owner = {});
    bool IsingAsyncLoad(uint32_t id) const;
    // Cancels the instancing with that id until its callbacks have run.
    void CancleLoad(uint32_t id);

    // Parks the clone (maxCacheCount -1: no limit; a full pool destroys it) or destroys it
    // (destroyCache, or maxCacheCount 0). A clone already parked is not parked again.
    void ReleaseObj(engine::GameObject* obj, bool destroyCache = false, int maxCacheCount = -1);
    void ReleaseObj(InstanceId id, int maxCacheCount);

    void ClearGameobjs(EAllocType type);
    void ClearPoolCache(EAllocType type);
    void ClearPoolCache();
    void PreInstantiate(const std::string& path, int count, engine::GameObject* parent = nullptr, bool instantiateInWorldSpace = true,
                        EAllocType allocType = EAllocType::Persistent);
    bool IsObjectManagerCreated(const engine::GameObject* obj) const;

    void OnAsyncOperationComplete(InsAsyncOperation& operation);
    void OnAsyncOperationCancel(InsAsyncOperation& operation);

    size_t ParkedCount(const std::string& path) const;
    size_t CloneCount() const { return _insObjDic.size(); }
    // The inactive root object parked clones live under.
    engine::GameObject* PoolRoot();

private:
    engine::GameObject* InstantiateWith(const std::string& path, std::unique_ptr<InstantiateParams> params, EAllocType allocType);
    engine::GameObject* TakeFromPool(uint32_t crc, InstantiateParams& params);
    void Park(GobjItem* item, std::vector<GobjItem*>& list);
    void DestroyClone(InstanceId id, bool destroyCache);
    void Register(std::unique_ptr<GobjItem> item);

    std::map<uint32_t, std::vector<GobjItem*>> _objPoolDic;
    std::unordered_map<InstanceId, std::unique_ptr<GobjItem>> _insObjDic;
    std::map<uint32_t, std::shared_ptr<InsAsyncOperation>> _loadingOperation;
    // Instancings whose callbacks may still run (CancleLoad reaches them until then).
    std::map<uint32_t, std::weak_ptr<InsAsyncOperation>> pendingCallbacks_;
    engine::Ref<engine::GameObject> poolRoot_;
};

}  // namespace ABSystem
