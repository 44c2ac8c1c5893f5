#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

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

namespace bench {

// The game started in a level, for the body of one benchmark: its settings and player data in
// /tmp/pb-bench-<tag>-*, drawn on the null backend at 540 x 960 as a headless run is.
class GameRun {
public:
    GameRun(int level, const std::string& tag) : level_(level), store_("/tmp/pb-bench-" + tag + "-settings.json") {
        engine::Log::SetStderr(false);
        engine::Settings::Use(&store_);
        savedData_ = engine::Paths::PersistentDataPath();
        engine::Paths::SetPersistentDataPath("/tmp/pb-bench-" + tag + "-data");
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
        options.startLevel = level_;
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
    int level_;
    engine::SettingsStore store_;
    engine::NullPlatform platform_{{}};
    std::filesystem::path savedData_;
};

}  // namespace bench
