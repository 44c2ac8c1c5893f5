#pragma once
// The asynchronous operations of the resource library: each is a small state machine that the
// per-frame driver (AsyncOperationManager) steps once per frame.
//
// Operations are shared objects and are never reused: whoever still holds one after it ended
// (a waiting operation, a caller) sees its final state. isDone() is true once it is Complete or
// has ended in None (cancelled or failed; IsFailed() tells those apart from success).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLoadQueue.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace ABSystem {

class ResourceItem;

enum class EOperationState { None = 0, Ready = 1, Start = 2, ActionFinish = 3, Complete = 4 };
enum class EResOperationType { None = 0, LoadAssetBundle = 1, LoadAssetNoObj = 2, LoadAsset = 3, LoadScene = 4, Instantiate = 5 };

// What an operation hands to its callbacks: the bundle, the asset, or the clone.
struct OperationResult {
    std::shared_ptr<engine::AssetBundle> bundle;
    engine::AssetPtr asset;
    engine::GameObject* object = nullptr;
};

// A completion callback registered under an owner: it does not run once the owner is gone.
// onDropped runs instead when the callback will never run (owner gone, operation cancelled after
// its work), so that a reference taken for it can be given back.
struct ABCallback {
    std::function<void(const OperationResult&)> fn;
    engine::LifetimeRef owner;
    std::function<void()> onDropped;
};

class ICallbackInvoker {
public:
    virtual ~ICallbackInvoker() = default;
    virtual void Invoke(const ABCallback& callback, const OperationResult& result) = 0;
};

class MAsyncOperationBase : public std::enable_shared_from_this<MAsyncOperationBase> {
public:
    virtual ~MAsyncOperationBase() = default;

    uint32_t ID = 0;
    std::shared_ptr<engine::AsyncRequest> operation;  // the engine request, once started
    bool cancel = false;
    EResOperationType operationType = EResOperationType::None;
    ICallbackInvoker* callbackInvoker = nullptr;
    std::vector<ABCallback> onLoadFinish;
    EOperationState state = EOperationState::None;

    bool isDone() const { return state == EOperationState::Complete || (state == EOperationState::None && ended_); }
    // Ended without its result (cancelled, or what it needed was missing).
    bool IsFailed() const { return state == EOperationState::None && ended_; }
    virtual float progress() const;
    // One step; true means done for this frame.
    virtual bool Update() = 0;
    virtual void Cancel() = 0;
    // Lets go of what the operation holds (callbacks, requests, waited-for operations). The final
    // state stays visible.
    virtual void Reset();
    // Called by the driver once the operation has ended.
    virtual void Recycle() { Reset(); }
    virtual void DoFirstCallback();
    virtual OperationResult Result() const { return {}; }

    void AllocID();
    void AddCallback(ABCallback callback) { onLoadFinish.push_back(std::move(callback)); }

    // The last id handed out (ids start at 1 and are never reused in a run).
    static uint32_t LastId() { return _allocID; }
    static void ResetIds() { _allocID = 0; }

protected:
    // Ends the operation in None as failed/cancelled; callbacks are let go (and their onDropped run
    // when `dropped` is true).
    void End(bool dropped);
    // Gives every remaining callback up, running onDropped.
    void DropCallbacks();
    bool ended_ = false;

private:
    static inline uint32_t _allocID = 0;
};

// Loads one bundle file.
class ABAsyncOperation final : public MAsyncOperationBase {
public:
    ABAsyncOperation() { operationType = EResOperationType::LoadAssetBundle; }
    std::string name;
    uint32_t crc = 0;
    std::shared_ptr<engine::AssetBundle> assetBundle;

    bool Update() override;
    void Cancel() override;
    void Reset() override;
    OperationResult Result() const override { return {assetBundle, nullptr, nullptr}; }
};

// Base of the asset loads: waits for its own bundle, then for its dependencies before the callbacks.
class ResItemAsyncOperation : public MAsyncOperationBase {
public:
    ResItemAsyncOperation() { operationType = EResOperationType::LoadAssetNoObj; }
    std::string path;
    uint32_t crc = 0;
    ResourceItem* resourceItem = nullptr;
    std::vector<std::shared_ptr<MAsyncOperationBase>> preOperations;
    std::vector<std::shared_ptr<MAsyncOperationBase>> dependentOperations;

    bool Update() override;
    void Cancel() override;
    void Reset() override;

protected:
    // True once every pre-operation is done (done ones are dropped).
    bool PreOperationsDone();
    bool DependentOperationsDone();
    // Takes the entry's bundle from the registry; false (after cleaning up) when it is not there.
    bool TakeBundle();
};

// Loads one asset into the cache.
class ResObjAsyncOperation final : public ResItemAsyncOperation {
public:
    ResObjAsyncOperation() { operationType = EResOperationType::LoadAsset; }
    bool Update() override;
    void Cancel() override;
    OperationResult Result() const override;
};

}  // namespace ABSystem
