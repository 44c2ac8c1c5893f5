/*
 * Moves bundle and asset loads through Ready, Start, ActionFinish and Complete, one Update at a
 * time. An object load waits in Ready for its bundle's operations, takes the bundle from the
 * registry, requests the object and waits for it in Start. In ActionFinish it waits for its
 * dependencies, then serves one callback per step. A load that fails or is cancelled early ends in
 * None; one cancelled after its work ends in Complete. Where ResourceManager has to undo a load,
 * it is told before End, while the callbacks are still in place.
 */
#include "resources/AsyncOperations.h"

#include <algorithm>

#include "resources/ABConst.h"
#include "resources/ABUtility.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceManager.h"

namespace ABSystem {

// ---- MAsyncOperationBase ----

float MAsyncOperationBase::progress() const {
    // The engine request accounts for the first 0.9 only, so a request at 0.5 shows 0.45. The
    // value reaches 1 once the callbacks are through as well.
    if (state == EOperationState::Complete) return 1.0f;
    return operation ? operation->Progress() * 0.9f : 0.0f;
}

// ID, state and the ended flag are left alone, so holders can still ask isDone() and IsFailed()
// after the driver has recycled the operation.
void MAsyncOperationBase::Reset() {
    operation.reset();
    onLoadFinish.clear();
    cancel = false;
}

void MAsyncOperationBase::AllocID() { ID = ++_allocID; }

// Serves one callback per call, which spreads them over frames: with three waiting, the third call
// empties the list and sets Complete. With none waiting, the first call does so.
void MAsyncOperationBase::DoFirstCallback() {
    if (!onLoadFinish.empty()) {
        if (!callbackInvoker) {
            ABUtility::LogError("callbackInvoker 未赋值");
            return;
        }
        // The callback leaves the list before it runs, so one that adds to or clears the list
        // cannot disturb the entry being invoked.
        ABCallback cb = std::move(onLoadFinish.front());
        onLoadFinish.erase(onLoadFinish.begin());
        // The callback may cancel this operation or add to it; the state is checked afterwards.
        callbackInvoker->Invoke(cb, Result());
    }
    // The check on ActionFinish keeps a state that the callback itself has set, for instance by
    // cancelling.
    if (onLoadFinish.empty() && state == EOperationState::ActionFinish) state = EOperationState::Complete;
}

void MAsyncOperationBase::DropCallbacks() {
    // The list is moved out first, so an onDropped handler that touches onLoadFinish does not
    // change the list being walked.
    auto dropped = std::move(onLoadFinish);
    onLoadFinish.clear();
    for (auto& cb : dropped)
        if (cb.onDropped) cb.onDropped();
}

// With `dropped` false the callbacks are cleared without onDropped; the asset loads use this after
// handing themselves to OnResAsyncCancel.
void MAsyncOperationBase::End(bool dropped) {
    if (dropped) DropCallbacks();
    else onLoadFinish.clear();
    state = EOperationState::None;
    // None is also the state of an operation that was never started; this flag is what makes
    // isDone() true for one that ended.
    ended_ = true;
}

// ---- ABAsyncOperation ----

bool ABAsyncOperation::Update() {
    switch (state) {
        case EOperationState::Ready:
            operation = engine::AssetBundle::LoadFromFileAsync(ABConst::LoadABPath() + name);
            state = EOperationState::Start;
            break;
        case EOperationState::Start: {
            auto req = std::static_pointer_cast<engine::AssetBundleCreateRequest>(operation);
            if (!req || !req->IsDone()) break;
            assetBundle = req->Bundle();
            // A cancelled load unloads its bundle here and does not report it to the registry,
            // where the name may by now belong to a newer load.
            if (cancel) {
                if (assetBundle) assetBundle->Unload(true);
                assetBundle.reset();
                End(true);
                break;
            }
            // Reported even when the bundle is null, because this call also takes the load off the
            // registry's list of running ones.
            AssetBundleManager::Instance().OnAsyncLoadComplete(crc, assetBundle);
            if (!assetBundle) {
                // Whoever waits on this load sees it failed.
                ABUtility::LogError(" Load AssetBundle Error:" + ABConst::LoadABPath() + name);
                End(true);
                break;
            }
            state = EOperationState::ActionFinish;
            break;
        }
        case EOperationState::ActionFinish: DoFirstCallback(); break;
        default: break;
    }
    return true;
}

// In Start only the flag is set: the engine request runs on, and Update cleans up once it is done.
// In Ready nothing has been requested yet, so the operation can end at once.
void ABAsyncOperation::Cancel() {
    cancel = true;
    if (state == EOperationState::Ready) End(true);
    else if (state == EOperationState::ActionFinish) {
        DropCallbacks();
        state = EOperationState::Complete;
    }
}

void ABAsyncOperation::Reset() {
    MAsyncOperationBase::Reset();
    assetBundle.reset();
    crc = 0;
    name.clear();
}

// ---- ResItemAsyncOperation ----

bool ResItemAsyncOperation::PreOperationsDone() {
    // Walking from the back keeps the indices still to be visited valid after an erase. A failed
    // operation counts as done too; TakeBundle finds out whether the bundle is really there.
    for (size_t i = preOperations.size(); i-- > 0;)
        if (preOperations[i]->isDone()) preOperations.erase(preOperations.begin() + static_cast<std::ptrdiff_t>(i));
    return preOperations.empty();
}

bool ResItemAsyncOperation::DependentOperationsDone() {
    // Only the last entry is looked at, and the wait stops at the first unfinished one: with a
    // finished and then a running entry, nothing is removed until the running one ends. A failed
    // dependency does not hold the callbacks back.
    while (!dependentOperations.empty()) {
        if (!dependentOperations.back()->isDone()) return false;
        dependentOperations.pop_back();
    }
    return true;
}

bool ResItemAsyncOperation::TakeBundle() {
    AssetBundleItem* registered = AssetBundleManager::Instance().GetAssetBundleItem(resourceItem->ABName);
    if (!registered || !registered->HasLiveBundle()) {
        // Its bundle could not be had: the load ends here and gives back what it holds.
        ABUtility::LogError("LoadResourceAsync error: bundle " + resourceItem->ABName + " is not loaded, " + path);
        ResourceManager::Instance().OnResAsyncCancel(*this);
        End(false);
        return false;
    }
    // Shares the registry's bundle without raising its count.
    resourceItem->AssetBundle = registered->AssetBundle;
    preOperations.clear();
    return true;
}

bool ResItemAsyncOperation::Update() {
    switch (state) {
        case EOperationState::Ready:
            if (!PreOperationsDone() || !TakeBundle()) break;
            state = EOperationState::Start;
            break;
        // This load has no object to request, so Start merely passes on to the next step.
        case EOperationState::Start: state = EOperationState::ActionFinish; break;
        case EOperationState::ActionFinish:
            if (DependentOperationsDone()) DoFirstCallback();
            break;
        default: break;
    }
    return true;
}

void ResItemAsyncOperation::Cancel() {
    cancel = true;
    // The bundle has already been taken in these states, so the load counts as complete and only
    // its callbacks are given up, each through onDropped.
    if (state == EOperationState::Start || state == EOperationState::ActionFinish) {
        DropCallbacks();
        state = EOperationState::Complete;
    } else if (state == EOperationState::Ready) {
        ResourceManager::Instance().OnResAsyncCancel(*this);
        End(false);
    }
}

void ResItemAsyncOperation::Reset() {
    MAsyncOperationBase::Reset();
    preOperations.clear();
    dependentOperations.clear();
    crc = 0;
    resourceItem = nullptr;
    path.clear();
}

// ---- ResObjAsyncOperation ----

bool ResObjAsyncOperation::Update() {
    switch (state) {
        case EOperationState::Ready:
            if (!PreOperationsDone() || !TakeBundle()) break;
            operation = resourceItem->AssetBundle->LoadAssetAsync(resourceItem->AssetName, engine::AssetKind::Any);
            state = EOperationState::Start;
            break;
        case EOperationState::Start: {
            auto req = std::static_pointer_cast<engine::AssetBundleRequest>(operation);
            if (!req || !req->IsDone()) break;
            ResourceManager& rm = ResourceManager::Instance();
            // A cancel during Start takes effect only here, after the engine request has finished.
            if (cancel) {
                rm.OnResAsyncCancel(*this);
                End(false);
                break;
            }
            // The object may have been set by other means while the request ran. That one is kept,
            // and the load is only struck off the list of running ones.
            if (!resourceItem->Obj) {
                resourceItem->Obj = req->GetAsset();
                if (!resourceItem->Obj) {
                    // Nothing to hand out: the load ends as cancelled and holds nothing.
                    ABUtility::LogError("ERROR:资源加载出错");
                    rm.OnResAsyncCancel(*this);
                    End(false);
                    break;
                }
                rm.OnResAsyncComplete(*this);
            } else {
                rm.ForgetLoading(crc);
            }
            state = EOperationState::ActionFinish;
            break;
        }
        case EOperationState::ActionFinish:
            if (DependentOperationsDone()) DoFirstCallback();
            break;
        default: break;
    }
    return true;
}

// Start is left out on purpose: the flag is set and Update finishes the cancellation when the
// request is done.
void ResObjAsyncOperation::Cancel() {
    cancel = true;
    if (state == EOperationState::ActionFinish) {
        DropCallbacks();
        state = EOperationState::Complete;
    } else if (state == EOperationState::Ready) {
        ResourceManager::Instance().OnResAsyncCancel(*this);
        End(false);
    }
}

// The asset is read from the entry at call time, so after Reset, which clears resourceItem, the
// result is empty.
OperationResult ResObjAsyncOperation::Result() const { return {nullptr, resourceItem ? resourceItem->Obj : nullptr, nullptr}; }

}  // namespace ABSystem
