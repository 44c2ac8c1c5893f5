// Start-up cost of the configuration: every table of the default data set and the range shapes,
// read through the game's loaders from the built data directory.
#include <benchmark/benchmark.h>

#include "Config/ConfigManger.h"
#include "Config/CurveData.h"
#include "Config/MonsterData.h"
#include "Config/ScriptableConfigManager.h"
#include "resources/ResourceManager.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

static void BM_LoadAllTablesAndRanges(benchmark::State& state) {
    engine::Paths::SetContentPath(PB_CONTENT_DIR);
    engine::LogCapture quiet;
    ABSystem::ResourceManager::Instance().Initialize();
    for (auto _ : state) {
        Config::ConfigManger::Instance().Initialize();
        ScriptableConfigManager::Instance().Initialize();
        benchmark::DoNotOptimize(CurveData::Load());
    }
    Config::ConfigManger::Instance().Clear();
}
BENCHMARK(BM_LoadAllTablesAndRanges)->Unit(benchmark::kMillisecond);

static void BM_GetData(benchmark::State& state) {
    engine::Paths::SetContentPath(PB_CONTENT_DIR);
    engine::LogCapture quiet;
    auto& config = Config::ConfigManger::Instance();
    config.Initialize();
    uint32_t id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(config.GetData<Config::MonsterData>(101 + (id++ % 8) * 100));
    }
    config.Clear();
}
BENCHMARK(BM_GetData);
