// The SDK stand-in's answers file and the SDK's incoming callbacks, end to end: any bytes as the
// --sdk-answers file must give a configuration (its frame counts in range) or an error naming the
// file; the stand-in so configured then answers the bridge's calls, and any text delivered to the
// bridge object as any callback (the SDK's answers arrive that way) is taken or refused, never a
// crash, with every callback counted once.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "platform/DesktopSdkStandIn.h"
#include "platform/GameAnalyticsUtil.h"
#include "platform/InlandSdkTools.h"
#include "platform/PlatformMessages.h"
#include "platform/SdkCallLog.h"
#include "platform/SdkChannel.h"
#include "platform/SdkStandInConfig.h"

namespace {

const char* const kCallbacks[] = {"ShowAwardVideoCallBack", "ShowAwardVideoFailedCallBack", "ShareCallBack", "GotoMarketCallBack",
                                  "sensitiveWordsCheckNickNameCallBackSuccess", "sensitiveWordsCheckNickNameCallBackFailed",
                                  "NoSuchCallBack"};

// A scratch directory of this process for the answers file and the settings store, removed at exit.
std::filesystem::path g_dir;

void RemoveDir() {
    std::error_code ec;
    std::filesystem::remove_all(g_dir, ec);
}

const std::filesystem::path& Scratch() {
    if (g_dir.empty()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "fuzz_sdk_answers.XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        g_dir = tmpl;
        std::atexit(RemoveDir);
    }
    return g_dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogSilence quiet;
    if (size < 1) return 0;
    const uint8_t pick = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::filesystem::path file = Scratch() / "answers.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    std::string error;
    std::optional<SdkStandInConfig> config = SdkStandInConfig::Build(file.string(), {}, &error);
    if (!config) {
        if (error.rfind("--sdk-answers " + file.string(), 0) != 0) std::abort();
        return 0;
    }
    if (config->videoFrames < SdkStandInConfig::kMinFrames || config->videoFrames > SdkStandInConfig::kMaxFrames ||
        config->repeatFrames < SdkStandInConfig::kMinFrames || config->repeatFrames > SdkStandInConfig::kMaxFrames)
        std::abort();

    engine::Time::Reset();
    engine::Application::Reset();
    SdkCallLog::Reset();
    PlatformMessages::Clear();
    GameAnalyticsUtil::Reset();
    std::filesystem::remove(Scratch() / "settings.json");
    auto store = std::make_unique<engine::SettingsStore>(Scratch() / "settings.json");
    engine::Settings::Use(store.get());
    SdkChannel::Install(std::make_unique<DesktopSdkStandIn>(*config));
    {
        engine::Scene scene;
        PlatformMessages::Attach(scene);
        InlandSdkTools* bridge = scene.CreateObject(InlandSdkTools::kObjectName)->AddComponent<InlandSdkTools>();
        scene.Tick(1.0 / 60.0);
        // The calls whose answers the file decides.
        (void)bridge->isReadyRewardVideo();
        bridge->loadRewardVideo();
        if (pick & 1) bridge->ShowRewardVideoAD("fuzz");
        (void)bridge->GetConfigString(text);
        (void)bridge->GetConfigInt(text);
        (void)bridge->GetConfigLong("k");
        (void)bridge->GetConfigFloat("k");
        (void)bridge->GetConfigDouble("k");
        (void)bridge->GetConfigBoolean("k");
        (void)bridge->getHalvoSdkVersionName();
        (void)bridge->getHalvoSdkVersionCode();
        if (pick & 2) bridge->ExitSDK();
        if (pick & 4) bridge->SensitiveWordsCheckNickName(text, [](const std::string&, bool) {});

        // The text as an incoming callback, straight and through the frame's delivery.
        const int64_t before = SdkCallLog::Get().callbacks;
        const char* method = kCallbacks[(pick >> 3) % std::size(kCallbacks)];
        (void)PlatformMessages::Deliver(scene, InlandSdkTools::kObjectName, method, text);
        if (SdkCallLog::Get().callbacks != before + 1) std::abort();
        PlatformMessages::PostNextFrame(InlandSdkTools::kObjectName, method, text);
        for (int i = 0; i < 3; ++i) scene.Tick(1.0 / 60.0);
    }
    SdkChannel::Install(nullptr);
    PlatformMessages::Clear();
    InlandSdkTools::SetVideoAnswerListener(nullptr);
    GameAnalyticsUtil::Reset();
    engine::Settings::Use(nullptr);
    engine::Application::Reset();
    return 0;
}
