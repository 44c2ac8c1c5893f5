/*
 * Plays the SDK's part on the desktop. Call picks the behaviour by method name: queries return
 * straight from the configuration, while a video or an exit request starts a flow whose video
 * answer Answer posts for later. The flags exitUp_ and videoUp_ hold what is open and the overlay
 * only mirrors them, so the flows also run with no overlay attached. Taps come back from the
 * overlay through ChooseExit and ChooseVideo.
 */
#include "platform/DesktopSdkStandIn.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"
#include "platform/InlandSdkTools.h"
#include "platform/PlatformMessages.h"

namespace {
constexpr const char* kSuccess = "ShowAwardVideoCallBack";
constexpr const char* kFailure = "ShowAwardVideoFailedCallBack";

std::string TextArg(std::span<const SdkValue> args, size_t i) {
    // A missing argument, or one that is not text, reads as empty text instead of throwing.
    if (i < args.size())
        if (const auto* s = std::get_if<std::string>(&args[i])) return *s;
    return {};
}
}  // namespace

DesktopSdkStandIn::DesktopSdkStandIn(SdkStandInConfig config) : config_(std::move(config)) {}

DesktopSdkStandIn::~DesktopSdkStandIn() = default;

void DesktopSdkStandIn::Attach(engine::Scene& scene) {
    overlay_ = std::make_unique<SdkStandInOverlay>(
        scene, [this](SdkStandInOverlay::ExitChoice c) { ChooseExit(c); }, [this](SdkStandInOverlay::VideoChoice c) { ChooseVideo(c); });
    // Brings a new overlay up to date with a dialogue or panel opened before it was attached.
    overlay_->ShowExitDialog(exitUp_);
    overlay_->ShowVideoPanel(videoUp_);
}

void DesktopSdkStandIn::Answer(const char* callback, const std::string& text, int frames) {
    // At frame 100 with frames 1 the message is due at frame 101; a value below 1 would name the
    // current or a past frame.
    PlatformMessages::Post(InlandSdkTools::kObjectName, callback, text, engine::Time::FrameCount() + static_cast<uint64_t>(frames));
}

void DesktopSdkStandIn::ShowExit(bool up) {
    // Counts only the change from hidden to shown, so repeating the call while it is up adds
    // nothing.
    if (up && !exitUp_) ++exitShown_;
    exitUp_ = up;
    if (overlay_) overlay_->ShowExitDialog(up);
}

void DesktopSdkStandIn::ShowVideo(bool up) {
    if (up && !videoUp_) ++videoShown_;
    videoUp_ = up;
    if (overlay_) overlay_->ShowVideoPanel(up);
}

void DesktopSdkStandIn::ChooseExit(SdkStandInOverlay::ExitChoice choice) {
    // A tap that arrives after the dialogue has closed does nothing.
    if (!exitUp_) return;
    ShowExit(false);
    if (choice == SdkStandInOverlay::ExitChoice::Confirm) engine::Application::Quit();
}

void DesktopSdkStandIn::ChooseVideo(SdkStandInOverlay::VideoChoice choice) {
    if (!videoUp_) return;
    ShowVideo(false);
    if (choice == SdkStandInOverlay::VideoChoice::Success) Answer(kSuccess, videoScene_, 1);
    // Closing the panel posts neither callback, so the ad manager's scene stays waiting.
    if (choice == SdkStandInOverlay::VideoChoice::Fail) Answer(kFailure, videoScene_, 1);
}

SdkValue DesktopSdkStandIn::Call(std::string_view method, std::span<const SdkValue> args, SdkKind result) {
    using C = SdkStandInConfig;
    if (method == "getChannelName") return config_.channel;
    if (method == "includeAD") return config_.includeAD;
    if (method == "showState") return config_.ShowStateOf(TextArg(args, 0));
    if (method == "isReadyRewardVideo")
        return config_.videoReady == C::VideoReady::Ready || (config_.videoReady == C::VideoReady::AfterLoad && videoLoaded_);
    if (method == "loadRewardVideo") {
        // Matters only for VideoReady::AfterLoad, and stays set from then on: showing a video does
        // not use it up.
        videoLoaded_ = true;
    } else if (method == "showRewardVideoAD") {
        videoScene_ = TextArg(args, 0);
        switch (config_.video) {
            case C::Video::Success: Answer(kSuccess, videoScene_, config_.videoFrames); break;
            case C::Video::Fail: Answer(kFailure, videoScene_, config_.videoFrames); break;
            case C::Video::None: break;
            case C::Video::Twice:
                Answer(kSuccess, videoScene_, config_.videoFrames);
                // With videoFrames 30 and repeatFrames 5 the successes are due 30 and 35 frames
                // on, which tries out the ad manager's refusal to pay the second.
                Answer(kSuccess, videoScene_, config_.videoFrames + config_.repeatFrames);
                break;
            case C::Video::Ask: ShowVideo(true); break;
        }
    } else if (method == "exit") {
        switch (config_.exit) {
            case C::Exit::Dialog: ShowExit(!exitUp_); break;  // a second back key closes it
            case C::Exit::Quit: engine::Application::Quit(); break;
            case C::Exit::Ignore: break;
        }
    }
    // Calls that did not return above, the video and exit requests included, take their result
    // from the configuration here.
    return config_.AnswerOf(std::string(method), result);
}
