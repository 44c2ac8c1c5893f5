/*
 * Sets up and tears down the state that the SDK side shares through statics: the message queue,
 * the call log, the channel, the button registry and the analytics. Prepare comes first, then
 * Attach with the scene, then Report while the channel is still installed, and Stop last. Prepare
 * changes none of that state until the configuration has been accepted, so a bad option leaves it
 * as it was.
 */
#include "platform/PlatformServices.h"

#include <memory>

#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "platform/DesktopSdkStandIn.h"
#include "platform/GameAnalyticsUtil.h"
#include "platform/InlandSdkTools.h"
#include "platform/PlatformComponents.h"
#include "platform/PlatformMessages.h"
#include "platform/RewardADBtnHandler.h"
#include "platform/SdkCallLog.h"
#include "platform/SdkChannel.h"

namespace PlatformServices {
namespace {
// Null when no channel is installed or when it is of another type, such as a recording one in
// tests; the callers check for that.
DesktopSdkStandIn* StandIn() { return dynamic_cast<DesktopSdkStandIn*>(SdkChannel::Current()); }
}  // namespace

bool Prepare(const Options& options, std::string* error) {
    std::optional<SdkStandInConfig> config = SdkStandInConfig::Build(options.sdkAnswersFile, options.sdkFlags, error);
    if (!config) return false;
    PlatformMessages::Clear();
    SdkCallLog::Open(engine::Paths::PersistentDataPath() / SdkCallLog::kFileName);
    engine::Log::Info("sdk: the desktop stand-in answers for the SDK" +
                      (options.sdkAnswersFile.empty() ? std::string() : " (answers from " + options.sdkAnswersFile + ")") +
                      "; its log is " + SdkCallLog::kFileName);
    SdkChannel::Install(std::make_unique<DesktopSdkStandIn>(std::move(*config)));
    RegisterPlatformComponents();
    return true;
}

void Attach(engine::Scene& scene) {
    if (DesktopSdkStandIn* standIn = StandIn()) standIn->Attach(scene);
    PlatformMessages::Attach(scene);
}

nlohmann::json Report() {
    const SdkCallLog::Counts& counts = SdkCallLog::Get();
    nlohmann::json sdk;
    sdk["calls"] = counts.calls;
    sdk["callbacks"] = counts.callbacks;
    sdk["ignored"] = counts.ignored;
    const DesktopSdkStandIn* standIn = StandIn();
    sdk["exitDialog"] = standIn ? standIn->ExitDialogShown() : 0;
    sdk["videoPanel"] = standIn ? standIn->VideoPanelShown() : 0;
    sdk["channel"] = standIn ? standIn->Config().channel : "";
    return sdk;
}

void Stop() {
    SdkCallLog::Close();
    SdkChannel::Install(nullptr);
    PlatformMessages::Clear();
    RewardADBtnHandler::Reset();
    InlandSdkTools::SetVideoAnswerListener(nullptr);
    GameAnalyticsUtil::Reset();
}

}  // namespace PlatformServices
