#include "resources/AsyncOperationManager.h"

#include "engine/assets/AssetLoadQueue.h"
#include "engine/system/Clock.h"
#include "resources/ObjectManager.h"
#include "resources/ResourceItem.h"

namespace ABSystem {

namespace {

bool BelongsTo(const MAsyncOperationBase& op, EAllocType type) {
    if (auto* res = dynamic_cast<const ResObjAsyncOperation*>(&op)) return res->resourceItem && res->resourceItem->AllocType == type;
    if (auto* ins = dynamic_cast<const InsAsyncOperation*>(&op)) return ins->gobjItem && ins->gobjItem->AllocType == type;
    return false;
}

}  // namespace

uint32_t AsyncOperationManager::AddOperation(std::shared_ptr<MAsyncOperationBase> operation) {
    if (!operation) return 0;
    operation->AllocID();
    const uint32_t id = operation->ID;
    _waitingList.Add(std::move(operation));
    return id;
}

void AsyncOperationManager::ClearOperation(EAllocType type) {
    // Snapshots: cancelling may end operations and add or remove others.
    for (auto& op : _waitingList.ToArray())
        if (BelongsTo(*op, type)) op->Cancel();
    for (auto& op : _doingList.ToArray())
        if (BelongsTo(*op, type)) op->Cancel();
}

void AsyncOperationManager::CancelOperation(const std::shared_ptr<MAsyncOperationBase>& operation) {
    if (operation) operation->Cancel();
}

void AsyncOperationManager::DropAll() {
    std::vector<std::shared_ptr<MAsyncOperationBase>> all = _waitingList.ToArray();
    for (auto& op : _doingList.ToArray()) all.push_back(op);
    _waitingList.Clear();
    _doingList.Clear();
    for (auto& op : all) {
        op->Recycle();
        op->state = EOperationState::None;  // one still in a running tick's snapshot takes no step
    }
}

void AsyncOperationManager::Update() {
    engine::AssetLoadQueue::Tick();
    Tick();
}

void AsyncOperationManager::Tick() {
    const engine::IClock& clock = engine::Clock::Get();
    const double start = clock.MonotonicSeconds();
    const double budget = MaxOpreationTimePreFrame * 1e-7;
    lastTickSteps_ = 0;

    _tmpDoList = _doingList.ToArray();
    // Every operation of the library finishes its step in one call, so one pass is the rule; the
    // cap only guards against a step that never reports done under a stopped clock.
    for (int pass = 0; !_tmpDoList.empty() && pass < 64; ++pass) {
        for (size_t i = 0; i < _tmpDoList.size();) {
            ++lastTickSteps_;
            // Hold the operation: its step may end it and drop other references.
            auto op = _tmpDoList[i];
            if (op->Update()) _tmpDoList.erase(_tmpDoList.begin() + static_cast<std::ptrdiff_t>(i));
            else ++i;
        }
        if (clock.MonotonicSeconds() - start > budget) break;
    }
    _tmpDoList.clear();

    for (int i = _doingList.Count() - 1; i >= 0; --i) {
        auto op = _doingList[i];
        if (op->state == EOperationState::Complete || op->state == EOperationState::None) {
            _doingList.RemoveAt(i);
            op->Recycle();
        }
    }
    for (int i = _waitingList.Count() - 1; i >= 0; --i) {
        auto op = _waitingList[i];
        if (op->state == EOperationState::None) {
            _waitingList.RemoveAt(i);
            op->Recycle();
        }
    }
    while (!_waitingList.IsEmpty() && _doingList.Count() < MAX_DO_COUNT) _doingList.Add(_waitingList.Dequeue());
    lastTickSeconds_ = clock.MonotonicSeconds() - start;
}

}  // namespace ABSystem
