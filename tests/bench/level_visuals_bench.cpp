// A level frame with all of the board's finishing visuals at once: level 5 after its first fill,
// a 30-point drawn path on the path's animator (arrows, marker and effect icons), a red range
// overlay round the board's middle, the camera following the hero with a short shake every second,
// and three debris bursts of the hit pool every 20 frames (shown inside the timed frame, through
// the global scheduler); the background's scene light and the door glow run as the level has
// them. On SDL's software renderer at 540 x 960 and on the null backend (a headless run). Median
// and 99th percentile of the frame time (milliseconds), the arrows and fragments in flight.
#include <benchmark/benchmark.h>

#include <vector>

#include "BoardPaths.h"
#include "GameOnSoftware.h"
#include "board/BoardCamera.h"
#include "board/HitEffectPiece.h"
#include "board/LevelBoard.h"
#include "board/LevelManager.h"
#include "board/LevelPool.h"
#include "board/RangeDisplayer.h"
#include "board/SelectionLineAnimator.h"
#include "board/Slot.h"
#include "framework/messaging/Scheduler.h"
#include "units/PlayerUnit.h"

namespace {

constexpr int kLevel = 5;

GameLogic::LevelControl* Ctrl() { return GameLogic::LevelManager::Instance().LvCtrl_Current(); }

engine::Vector3 SlotPosition(int row, int col) {
    GameLogic::LevelControl* ctrl = Ctrl();
    GameLogic::Slot* slot = ctrl && ctrl->LevelBoard ? ctrl->LevelBoard->GetSlot(NodeIndex(row, col)) : nullptr;
    return slot ? slot->GetTransform()->Position() : engine::Vector3{};
}

// The path, the range and the camera's follow; nothing when the level has no board.
void ShowVisuals(engine::Scene& scene) {
    GameLogic::LevelControl* ctrl = Ctrl();
    if (!ctrl || !ctrl->LevelBoard) return;
    if (auto* animator = scene.FindObjectOfType<GameLogic::SelectionLineAnimator>(true)) {
        animator->Clear();
        for (const GameLogic::LinePointInfo& p : bench::SnakePath(*ctrl->LevelBoard, 30)) animator->AddPoint(p);
    }
    if (GameLogic::Slot* middle = ctrl->LevelBoard->GetSlot(NodeIndex(3, 3))) {
        std::vector<NodeIndex> range;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) range.push_back(NodeIndex(dx, dy));
        GameLogic::RangeDisplayer::Instance()->ShowRange(middle->Position, NodeIndex(3, 3), range, GameLogic::ERangeColor::Red);
    }
    if (GameLogic::BoardCamera* camera = GameLogic::LevelManager::Instance().BoardCamera())
        if (ctrl->Player) camera->StartFollow(ctrl->Player->Trans.Get());
}

// Before frame `frame` (untimed): the bursts and the shake are queued for the frame itself.
void QueueEffects(int frame) {
    if (frame % 20 == 0)
        Scheduler::Instance().AddFrame(1, false, Extend::Event::Callback<>([frame] {
            const engine::Vector2 dirs[] = {{1, 0}, {-1, 1}, {0, -1}};
            for (int i = 0; i < 3; ++i) GameLogic::LevelPool::ShowHitEff(SlotPosition(2 + i, 1 + (frame / 20 + i) % 5), dirs[i]);
        }));
    if (frame % 60 == 30)
        Scheduler::Instance().AddFrame(1, false, Extend::Event::Callback<>([] {
            if (GameLogic::BoardCamera* camera = GameLogic::LevelManager::Instance().BoardCamera()) camera->ShortShake();
        }));
}

void BM_LevelFrameAllVisuals(benchmark::State& state) {
    const bool nullBackend = state.range(0) != 0;
    engine::Paths::SetContentPath(PB_CONTENT_DIR);
    GameEntry::Options options;
    options.startLevel = kLevel;
    double arrows = 0, fragments = 0;
    bench::TimeGameOnSoftware(
        state, "level-visuals", options,
        [](engine::Scene& scene) {
            for (int i = 0; i < 240; ++i) scene.Tick(1.0 / 60);  // the first fill has landed
            ShowVisuals(scene);
            for (int i = 0; i < 60; ++i) {
                QueueEffects(i);
                scene.Tick(1.0 / 60);  // the pools warm: arrows, tiles, hit effects made
            }
        },
        ", level 5: path, range, follow and shakes, three bursts every 20 frames",
        [&](engine::Scene& scene, int frame) {
            QueueEffects(frame);
            if (auto* animator = scene.FindObjectOfType<GameLogic::SelectionLineAnimator>(true)) arrows += animator->UsedArrowCount();
            fragments += GameLogic::HitEffectPiece::Active();
        },
        nullBackend);
    const double n = state.iterations() ? static_cast<double>(state.iterations()) : 1.0;
    state.counters["arrows_mean"] = arrows / n;
    state.counters["fragments_mean"] = fragments / n;
}
BENCHMARK(BM_LevelFrameAllVisuals)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
