// Cost of one tween tick with 1,000 tweens running.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

using namespace engine;

// 1,000 transforms, each with an endless local move (the common case: pieces and icons moving).
static void BM_TweenTick1000TransformMoves(benchmark::State& state) {
    Scene scene;
    TweenManager& m = TweenManager::Main();
    m.KillAll();
    for (int i = 0; i < 1000; ++i) {
        Transform* t = scene.CreateObject("piece")->GetTransform();
        Tween::LocalMove(*t, {static_cast<float>(i), 5.0f, 0.0f}, 0.5f + 0.001f * i)
            .SetEase(i % 2 ? Ease::OutSine : Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) m.Update(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 1000);
    m.KillAll();
}
BENCHMARK(BM_TweenTick1000TransformMoves);

// 1,000 tweens that each finish and are replaced from their completion callback (churn).
static void BM_TweenTick1000WithChurn(benchmark::State& state) {
    Lifetime owner;
    std::vector<float> values(1000, 0.0f);
    TweenManager m;
    std::function<void(int)> start = [&](int i) {
        m.To<float>(owner.Life(), [&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; },
                    values[i] + 1.0f, 0.05f + 0.0001f * i)
            .OnComplete([&start, i] { start(i); });
    };
    for (int i = 0; i < 1000; ++i) start(i);
    for (auto _ : state) m.Update(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 1000);
    m.KillAll();
}
BENCHMARK(BM_TweenTick1000WithChurn);
