// Costs of the SDK bridge with its log line, and of a burst of analytics events.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Settings.h"
#include "platform/DesktopSdkStandIn.h"
#include "platform/GameAnalyticsUtil.h"
#include "platform/InlandSdkTools.h"
#include "platform/SdkCallLog.h"
#include "platform/SdkChannel.h"

namespace {

// A bridge in a scene on the desktop stand-in, its log written (and flushed) to a file.
class BridgeWorld {
public:
    BridgeWorld() : dir_(std::filesystem::temp_directory_path() / "pb-sdk-bench"), store_(dir_ / "settings.json") {
        std::filesystem::create_directories(dir_);
        engine::Time::Reset();
        engine::Settings::Use(&store_);
        SdkCallLog::Open(dir_ / SdkCallLog::kFileName);
        SdkChannel::Install(std::make_unique<DesktopSdkStandIn>(SdkStandInConfig{}));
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
