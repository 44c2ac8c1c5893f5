// Loading the whole default content through the resource cache: synchronously, and asynchronously
// under the driver's per-frame budget (frames taken and the largest work done in one frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLoadQueue.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Scene.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "resources/AssetBundleConfig.h"
#include "resources/AssetBundleManager.h"
#include "resources/AsyncOperationManager.h"
#include "resources/ObjectManager.h"
#include "resources/ObjectPool.h"
#include "resources/ResourceManager.h"

namespace {

// Reads the index bundle and returns one path per `ABList` entry. If the bundle, its text asset or
// the parse gives nothing, the list is empty, and both benchmarks then run with an `assets`
// counter of 0.
std::vector<std::string> DefaultContentPaths() {
    auto index = engine::AssetBundle::LoadFromFile(std::string(PB_CONTENT_DIR) + "/AssetBundles/assetbundleconfig");
    auto text = index ? index->LoadAsset<engine::TextAsset>("AssetBundleConfig") : nullptr;
    std::vector<std::string> paths;
    if (!text) return paths;
    auto cfg = ABSystem::AssetBundleConfig::Parse(text->Text(), nullptr, nullptr);
    if (cfg)
        for (const auto& b : cfg->ABList) paths.push_back(b.Path);
    return paths;
}

// Drops the manager singletons and the load queue between iterations, so the next `Initialize`
// starts on new instances and the loads aren't answered from the previous pass.
void Teardown() {
    ABSystem::ObjectManager::DestroyInstance();
    ABSystem::ResourceManager::DestroyInstance();
    ABSystem::AssetBundleManager::DestroyInstance();
    engine::AssetLoadQueue::Clear();
}

// The path list is read before the loop, outside the measured time; `Initialize` and the loads are
// inside it.
void BM_LoadDefaultContentSync(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::Paths::SetContentPath(PB_CONTENT_DIR);
    const auto paths = DefaultContentPaths();
    for (auto _ : state) {
        ABSystem::ResourceManager::Instance().Initialize();
        int loaded = 0;
        // The comparison adds 1 for an asset and 0 for null, so a failed load doesn't stop the
        // pass.
        for (const auto& p : paths) loaded += ABSystem::ResourceManager::Instance().LoadResource<engine::Asset>(p) != nullptr;
        benchmark::DoNotOptimize(loaded);
        state.PauseTiming();
        Teardown();
        state.ResumeTiming();
    }
    state.counters["assets"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_LoadDefaultContentSync)->Unit(benchmark::kMillisecond);

void BM_LoadDefaultContentAsync(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::Paths::SetContentPath(PB_CONTENT_DIR);
    const auto paths = DefaultContentPaths();
    // The maxima and `overBudget` run on across all iterations, while `frames` is overwritten by
    // each one and ends as the last iteration's count.
    double frames = 0, maxWorkMs = 0, maxSteps = 0, maxBytes = 0, overBudget = 0;
    for (auto _ : state) {
        engine::Scene scene;
        scene.CreateObject("Main");
        ABSystem::ResourceManager::Instance().Initialize();
        size_t done = 0;
        // The callback ignores its asset, so `done` counts finished requests, including ones that
        // end with null.
        for (const auto& p : paths)
            ABSystem::ResourceManager::Instance().LoadResourceAsync<engine::Asset>(p, [&](std::shared_ptr<engine::Asset>) { ++done; });
        int f = 0;
        auto& driver = ABSystem::AsyncOperationManager::Instance();
        // The cap ends the wait if a callback never comes: 10000 frames are about 167 s of game
        // time. An empty path list skips the loop.
        while (done < paths.size() && f < 10000) {
            scene.Tick(1.0 / 60.0);
            ++f;
            const double ms = driver.LastTickSeconds() * 1000.0;
            maxWorkMs = std::max(maxWorkMs, ms);
            // The factor 1e-4 turns the budget from 100 ns units into milliseconds: 50000 would be
            // 5 ms. A frame exactly on budget isn't counted.
            if (ms > ABSystem::AsyncOperationManager::MaxOpreationTimePreFrame * 1e-4) ++overBudget;
            maxSteps = std::max(maxSteps, static_cast<double>(driver.LastTickSteps()));
            maxBytes = std::max(maxBytes, static_cast<double>(engine::AssetLoadQueue::LastTickBytes()));
        }
        frames = f;
        state.PauseTiming();
        Teardown();
        state.ResumeTiming();
    }
    state.counters["assets"] = static_cast<double>(paths.size());
    state.counters["frames"] = frames;
    state.counters["max_frame_work_ms"] = maxWorkMs;
    state.counters["budget_ms"] = ABSystem::AsyncOperationManager::MaxOpreationTimePreFrame * 1e-4;
    // A total over every iteration, so it can exceed `frames`.
    state.counters["frames_over_budget"] = overBudget;
    state.counters["max_steps_per_frame"] = maxSteps;
    state.counters["max_bundle_bytes_per_frame"] = maxBytes;
}
BENCHMARK(BM_LoadDefaultContentAsync)->Unit(benchmark::kMillisecond);

}  // namespace
