// Costs of the SDK bridge with its log line, of a burst of analytics events, and of a watched
// video paying its scene's buttons.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Settings.h"
#include "framework/messaging/Scheduler.h"
#include "framework/widgets/UIButton.h"
#include "platform/AwardAdType.h"
#include "platform/DesktopSdkStandIn.h"
#include "platform/GameADManager.h"
#include "platform/GameAnalyticsUtil.h"
#include "platform/InlandSdkTools.h"
#include "platform/RewardADBtnHandler.h"
#include "platform/SdkCallLog.h"
#include "platform/SdkChannel.h"

namespace {

// A bridge in a scene on the desktop stand-in, its log written (and flushed) to a file.
class BridgeWorld {
public:
    explicit BridgeWorld(SdkStandInConfig config = {})
        : dir_(std::filesystem::temp_directory_path() / "pb-sdk-bench"), store_(dir_ / "settings.json") {
        std::filesystem::create_directories(dir_);
        engine::Time::Reset();
        engine::Settings::Use(&store_);
        SdkCallLog::Open(dir_ / SdkCallLog::kFileName);
        SdkChannel::Install(std::make_unique<DesktopSdkStandIn>(std::move(config)));
        bridge_ = scene_.CreateObject(InlandSdkTools::kObjectName)->AddComponent<InlandSdkTools>();
    }
    ~BridgeWorld() {
        GameAnalyticsUtil::Reset();
        SdkChannel::Install(nullptr);
        SdkCallLog::Reset();
        engine::Settings::Use(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    InlandSdkTools& Bridge() { return *bridge_; }
    engine::Scene& Scene() { return scene_; }

private:
    std::filesystem::path dir_;
    engine::SettingsStore store_;
    engine::Scene scene_;
    InlandSdkTools* bridge_ = nullptr;
};

// One map event through the bridge: the boxed call, the stand-in's answer and its flushed line.
void BM_BridgeCallWithItsLine(benchmark::State& state) {
    BridgeWorld world;
    for (auto _ : state) world.Bridge().CustomEventMap("level_Analytics", "level", "level_12_start_1");
    state.counters["lines"] = static_cast<double>(SdkCallLog::Get().calls);
}
BENCHMARK(BM_BridgeCallWithItsLine)->Unit(benchmark::kMicrosecond);

// 10,000 analytics events of the kinds a session sends, through the facade to the log.
void BM_TenThousandAnalyticsEvents(benchmark::State& state) {
    BridgeWorld world;
    GameAnalyticsUtil::Initialize();
    for (auto _ : state) {
        for (int i = 0; i < 10'000; ++i) {
            switch (i % 5) {
                case 0: GameAnalyticsUtil::propsGet(2001, i); break;
                case 1: GameAnalyticsUtil::level_Analytics(i % 60, "start", false); break;
                case 2: GameAnalyticsUtil::WeaponUse(101, i % 60); break;
                case 3: GameAnalyticsUtil::LevelStart(i % 60, "lvpage_start"); break;
                default: GameAnalyticsUtil::RewardVideo("InnTaskDaily", "ads_RV_complete"); break;  // sends nothing
            }
        }
    }
}
BENCHMARK(BM_TenThousandAnalyticsEvents)->Unit(benchmark::kMillisecond);

}  // namespace

// A watched video's success over 50 buttons registered under its scene: the answer and the next
// frame's payments (the stand-in answers nothing by itself here; the click starts the video).
void BM_SuccessOverFiftyRegisteredButtons(benchmark::State& state) {
    SdkStandInConfig config;
    config.video = SdkStandInConfig::Video::None;
    BridgeWorld world(std::move(config));
    Scheduler::Instance().Clear();
    std::vector<UIButton*> buttons;
    int paid = 0;
    for (int i = 0; i < 50; ++i) {
        UIButton* b = world.Scene().CreateObject("AdBtn" + std::to_string(i))->AddComponent<UIButton>();
        RewardADBtnHandler::RewardADBtnShow(b, [&paid] { ++paid; }, AwardAdType::InnTaskDaily);
        buttons.push_back(b);
    }
    for (auto _ : state) {
        state.PauseTiming();
        buttons.front()->OnClick().Invoke();  // the video starts, its scene waiting
        state.ResumeTiming();
        GameADManager::Instance()->ShowAwardVideoCallBack();
        Scheduler::Instance().Update();
        Scheduler::Instance().Update();  // the payments run on the next frame
    }
    state.counters["paidPerSuccess"] = static_cast<double>(paid) / static_cast<double>(state.iterations());
    RewardADBtnHandler::Reset();
    Scheduler::Instance().Clear();
}
BENCHMARK(BM_SuccessOverFiftyRegisteredButtons)->Unit(benchmark::kMicrosecond);
