// One headless frame of the game as it stands: the scene of the run, the entry component and the
// application states ticking.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "framework/states/GameEntry.h"
#include "framework/states/GameState.h"

static void BM_HeadlessFrame(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::SettingsStore store("/tmp/pb-bench-settings.json");
    engine::Settings::Use(&store);
    // The run reads the player data from there, not from the user's data directory.
    const auto savedData = engine::Paths::PersistentDataPath();
    engine::Paths::SetPersistentDataPath("/tmp/pb-bench-data");
    engine::Time::Reset();
    {
        engine::Scene scene;
        engine::NullPlatform platform({});
        GameEntry::Start(scene, platform, {}, nullptr);
        scene.Tick(1.0 / 60);
        for (auto _ : state) scene.Tick(1.0 / 60);
        GameEntry::Stop(scene);
    }
    engine::Settings::Use(nullptr);
    engine::Paths::SetPersistentDataPath(savedData);
    engine::Log::SetStderr(true);
}
BENCHMARK(BM_HeadlessFrame);
