// A level frame with the pickup overlay busy: level 3 after its first fill (board, hero, door),
// "GameUI", "HeadUI" and "InGameSourceUI" with three counter rows (diamond, stone, wood) and about
// ten icons in the air, kept up by new pickups between the timed frames. On SDL's software
// renderer at 540 x 960 and on the null backend (a headless run). Reports the median and the 99th
// percentile of the frame time (milliseconds).
#include <benchmark/benchmark.h>

#include "GameOnSoftware.h"
#include "board/LevelBoard.h"
#include "board/LevelManager.h"
#include "board/Slot.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/screens/UIManager.h"
#include "screens/InGameSourceUI.h"
#include "units/SourceInfo.h"

namespace {

constexpr int kIcons = 10;

InGameSourceUI* Overlay() { return dynamic_cast<InGameSourceUI*>(UIManager::Instance().GetUIByName(InGameSourceUI::NAME)); }

engine::Vector3 BoardMiddle() {
    auto* ctrl = GameLogic::LevelManager::Instance().LvCtrl_Current();
    GameLogic::Slot* slot = ctrl && ctrl->LevelBoard ? ctrl->LevelBoard->GetSlot(NodeIndex(3, 3)) : nullptr;
    return slot ? slot->GetTransform()->Position() : engine::Vector3{};
}

// Two units at a time, stone and wood in turn, until about ten icons are in the air.
void KeepIconsFlying(int frame) {
    InGameSourceUI* ui = Overlay();
    if (!ui) return;
    for (int i = 0; ui->FlyingIcons() <= kIcons - 2 && i < kIcons / 2; ++i)
        CommonFunction::ShowCollectSource(SourceInfo::New((frame + i) % 2 ? 2 : 3, 2), BoardMiddle(), Extend::Event::Callback<>());
}

void BM_LevelFrameWithPickups(benchmark::State& state) {
    const bool nullBackend = state.range(0) != 0;
    engine::Paths::SetContentPath(PB_CONTENT_DIR);
    GameEntry::Options options;
    options.startLevel = 3;
    int icons = 0, rows = 0;
    bench::TimeGameOnSoftware(
        state, "overlay", options,
        [](engine::Scene& scene) {
            for (int i = 0; i < 240; ++i) scene.Tick(1.0 / 60);  // the first fill has landed
            KeepIconsFlying(0);
            for (int i = 0; i < 20; ++i) scene.Tick(1.0 / 60);
        },
        ", three rows, ten icons in the air",
        [&](engine::Scene&, int frame) {
            KeepIconsFlying(frame);
            if (InGameSourceUI* ui = Overlay()) {
                icons += ui->FlyingIcons();
                rows = static_cast<int>(ui->SourceNumGroup.ShowingRows().size());
            }
        },
        nullBackend);
    state.counters["rows"] = rows;
    state.counters["icons_mean"] = state.iterations() ? static_cast<double>(icons) / static_cast<double>(state.iterations()) : 0.0;
}
BENCHMARK(BM_LevelFrameWithPickups)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
