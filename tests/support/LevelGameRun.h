#pragma once
// The game's own scene over the built content, started in a level, in the test or benchmark
// process: no window, the null renderer, a fixed 1/60 s step.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/Autoplay.h"
#include "board/LevelBoard.h"
#include "board/LevelManager.h"
#include "board/ScriptedDraw.h"
#include "board/Slot.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "framework/states/GameEntry.h"
#include "support/GameServices.h"
#include "units/Goblin.h"

namespace test {

// The game started in a level, for the body of one benchmark: its settings and player data in
// /tmp/pb-level-<tag>-* (made fresh: every run starts as a new player), drawn on the null backend at 540 x 960 (the game binary headless draws nothing).
class GameRun {
public:
    GameRun(int level, const std::string& tag) : level_(level), store_(Fresh("/tmp/pb-level-" + tag + "-settings.json")) {
        std::filesystem::remove_all("/tmp/pb-level-" + tag + "-data");
        GameLogic::Autoplay::Reset();
        GameLogic::ScriptedDraw::Reset();
        engine::Log::SetStderr(false);
        engine::Settings::Use(&store_);
        savedData_ = engine::Paths::PersistentDataPath();
        engine::Paths::SetPersistentDataPath("/tmp/pb-level-" + tag + "-data");
        engine::Paths::SetContentPath(PB_CONTENT_DIR);
        engine::Time::Reset();
        engine::Screen::Reset();
        render_.Attach(scene);
    }
    ~GameRun() {
        GameEntry::Stop(scene);
        ReleaseGameServices();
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
    // One frame of a headless run with the script's autoplay line: the command, the touches it
    // queued into the input (window pixels, y down), the tick. True once the line is done.
    bool AutoplayFrame(const std::string& args = "") {
        const bool done = GameLogic::Autoplay::Run(args) == engine::InputScript::CommandState::Done;
        std::vector<engine::PlatformEvent> events;
        GameLogic::ScriptedDraw::TakeEvents(events);
        engine::Input::BeginFrame();
        using T = engine::PlatformEvent::Type;
        for (const engine::PlatformEvent& e : events) {
            if (e.type != T::PointerDown && e.type != T::PointerMove && e.type != T::PointerUp) continue;
            const auto phase = e.type == T::PointerDown ? engine::PointerPhase::Down
                               : e.type == T::PointerUp ? engine::PointerPhase::Up
                                                        : engine::PointerPhase::Move;
            engine::Input::PushPointer(phase, e.x, static_cast<float>(engine::Screen::Height()) - e.y, e.pointer);
        }
        scene.Tick(1.0 / 60);
        return done;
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
    static std::string Fresh(const std::string& file) {
        std::filesystem::remove(file);
        return file;
    }
    // Drawn on the null backend at 540 x 960; the renderer outlives the scene.
    engine::RenderSystem render_{std::make_unique<engine::NullRenderBackend>(540, 960)};

public:
    engine::Scene scene;

private:
    int level_;
    engine::SettingsStore store_;
    engine::NullPlatform platform_{{}};
    std::filesystem::path savedData_;
};

}  // namespace test
