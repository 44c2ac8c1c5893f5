#pragma once
// The per-frame driver of the library's asynchronous operations. At most MAX_DO_COUNT run at once;
// the rest wait in arrival order. Each frame it advances the engine's load requests, then gives
// every running operation one step, within a budget of MaxOpreationTimePreFrame ticks of 100 ns
// measured on the engine clock (Clock::Get().MonotonicSeconds(), injectable for tests).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "resources/AsyncOperations.h"
#include "resources/EAllocType.h"
#include "resources/MList.h"
#include "resources/MonoSingleton.h"

namespace ABSystem {

class AsyncOperationManager final : public MonoSingleton<AsyncOperationManager> {
public:
    static constexpr int MAX_DO_COUNT = 10;
    // Per-frame budget in ticks of 100 ns (20000 = 2 ms).
    static inline int32_t MaxOpreationTimePreFrame = 20000;

    std::string TypeName() const override { return "AsyncOperationManager"; }

    // Queues the operation; it takes its first step on the next tick after it starts running.
    uint32_t AddOperation(std::shared_ptr<MAsyncOperationBase> operation);
    // Cancels every waiting, then every running, asset load and instancing of that class.
    void ClearOperation(EAllocType type);
    void CancelOperation(const std::shared_ptr<MAsyncOperationBase>& operation);
    // Lets every operation go without another step or callback (the library they load for is
    // being torn down, and their records with it).
    void DropAll();

    // One frame of the operations' work (the engine calls it through Update).
    void Tick();

    int RunningCount() const { return _doingList.Count(); }
    int WaitingCount() const { return _waitingList.Count(); }
    // Seconds spent stepping operations in the last tick, and the number of steps.
    double LastTickSeconds() const { return lastTickSeconds_; }
    int LastTickSteps() const { return lastTickSteps_; }

protected:
    void Update() override;

private:
    MList<std::shared_ptr<MAsyncOperationBase>> _doingList;
    MList<std::shared_ptr<MAsyncOperationBase>> _waitingList;
    std::vector<std::shared_ptr<MAsyncOperationBase>> _tmpDoList;
    double lastTickSeconds_ = 0.0;
    int lastTickSteps_ = 0;
};

}  // namespace ABSystem
