#pragma once
// The game's own scene on SDL's software renderer at 540 x 960, for the screens' frame benchmarks:
// its settings and player data in /tmp/pb-bench-<tag>-*, a null platform as the game's input (the
// drawing goes to the offscreen window), GameEntry::Start with `options`, one frame, then `ready`
// brings the screen to time; TimeFrames times the frames, and the run is stopped and its services
// released so the next benchmark starts clean.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "PresentationScenes.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "framework/states/GameEntry.h"
#include "support/GameServices.h"

namespace bench {

// `beforeTick(scene, frame)`, when given, runs untimed before each timed frame; `nullBackend` draws on
// the null backend (a headless run's frame) in place of the software renderer.
inline void TimeGameOnSoftware(benchmark::State& state, const std::string& tag, GameEntry::Options options,
                               const std::function<void(engine::Scene&)>& ready, const std::string& label,
                               const std::function<void(engine::Scene&, int)>& beforeTick = {}, bool nullBackend = false) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetStderr(false);
    engine::SettingsStore store("/tmp/pb-bench-" + tag + "-settings.json");
    engine::Settings::Use(&store);
    const auto savedData = engine::Paths::PersistentDataPath();
    engine::Paths::SetPersistentDataPath("/tmp/pb-bench-" + tag + "-data");
    engine::NullPlatform input({});
    options.headless = true;
    auto build = [&](engine::Scene& scene) {
        GameEntry::Start(scene, input, options, nullptr);
        scene.Tick(1.0 / 60);
        ready(scene);
    };
    auto run = [&](engine::Scene& scene) {
        TimeFrames(state, scene, [&](int frame) {
            if (beforeTick) beforeTick(scene, frame);
        });
        GameEntry::Stop(scene);
    };
    if (nullBackend) {
        Headless(build, run);
        state.SetLabel("null" + label);
    } else {
        OnSoftwareRenderer(state, build, run, label);
    }
    test::ReleaseGameServices();
    engine::Settings::Use(nullptr);
    engine::Paths::SetPersistentDataPath(savedData);
    engine::Log::SetStderr(true);
}

}  // namespace bench
