// The level start and a frame with a full board, in the game's own scene over the built content:
// the start of level 3 through its first fill (layout, board, tiles, background, door, hero, 46
// goblins beside its two blocks), the run's first start and restarts; and frames of the full board waiting for the
// banner tap (goblins cycling their idles, blocks, hero, door).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "PresentationScenes.h"
#include "board/LevelBoard.h"
#include "board/LevelManager.h"
#include "board/Slot.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "framework/states/GameEntry.h"
#include "units/Goblin.h"

namespace {

constexpr int kLevel = 3;

// The game started in level `kLevel`, for the body of one benchmark.
class GameRun {
public:
    GameRun() : store_("/tmp/pb-bench-board-settings.json") {
        engine::Log::SetStderr(false);
        engine::Settings::Use(&store_);
        savedData_ = engine::Paths::PersistentDataPath();
        engine::Paths::SetPersistentDataPath("/tmp/pb-bench-board-data");
        engine::Paths::SetContentPath(PB_CONTENT_DIR);
        engine::Time::Reset();
        engine::Screen::Reset();
        render_.Attach(scene);
    }
    ~GameRun() {
        GameEntry::Stop(scene);
        engine::Settings::Use(nullptr);
        engine::Paths::SetPersistentDataPath(savedData_);
        engine::Log::SetStderr(true);
    }
    void Start() {
        GameEntry::Options options;
        options.headless = true;
        options.startLevel = kLevel;
        GameEntry::Start(scene, platform_, options, nullptr);
    }
    GameLogic::LevelBoard* Board() {
        auto* ctrl = GameLogic::LevelManager::Instance().LvCtrl_Current();
        return ctrl ? ctrl->LevelBoard.get() : nullptr;
    }
    bool Filled() {
        GameLogic::LevelBoard* b = Board();
        if (!b || b->GoblinList.empty()) return false;
        for (int i = 0; i < 49; ++i)
            if (!b->GetSlot(NodeIndex::SwitchIndex(i, 7))->HasStuffing()) return false;
        for (auto* g : b->GoblinList)
            if (static_cast<GameLogic::Goblin*>(g)->IsFalling) return false;
        return true;
    }
    // Ticks until the first fill has landed; the time spent inside the ticks, in ms.
    double TickUntilFilled() {
        double work = 0;
        for (int i = 0; i < 600 && !Filled(); ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            scene.Tick(1.0 / 60);
            work += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        }
        return work;
    }

private:
    // Drawn on the null backend at 540 x 960, as a headless run is; the renderer outlives the scene.
    engine::RenderSystem render_{std::make_unique<engine::NullRenderBackend>(540, 960)};

public:
    engine::Scene scene;

private:
    engine::SettingsStore store_;
    engine::NullPlatform platform_{{}};
    std::filesystem::path savedData_;
};

void BM_LevelStartFirstFill(benchmark::State& state) {
    std::vector<double> first, restarts;
    for (auto _ : state) {
        GameRun run;
        const auto t0 = std::chrono::steady_clock::now();
        run.Start();
        run.scene.Tick(1.0 / 60);  // start-up and the level start
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        first.push_back(ms + run.TickUntilFilled());
        for (int i = 0; i < 5; ++i) {
            const auto t1 = std::chrono::steady_clock::now();
            GameLogic::LevelManager::Instance().ExitLevel();
            GameLogic::LevelManager::Instance().LevelStart();
            double r = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1).count();
            restarts.push_back(r + run.TickUntilFilled());
        }
    }
    bench::FrameTimes(state, first);
    state.counters["first_start_median_ms"] = state.counters["median_ms"];
    bench::FrameTimes(state, restarts);
    state.counters["restart_median_ms"] = state.counters["median_ms"];
    state.counters["restart_p99_ms"] = state.counters["p99_ms"];
    state.counters.erase("median_ms");
    state.counters.erase("p99_ms");
}
BENCHMARK(BM_LevelStartFirstFill)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_FullBoardFrame(benchmark::State& state) {
    GameRun run;
    run.Start();
    run.scene.Tick(1.0 / 60);
    run.TickUntilFilled();
    bench::TimeFrames(state, run.scene);
    state.counters["goblins"] = run.Board() ? static_cast<double>(run.Board()->GoblinList.size()) : 0;
}
BENCHMARK(BM_FullBoardFrame)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
