#pragma once
// The SDK channel of the desktop: answers every call the way its configuration says
// (SdkStandInConfig). Results come back at once; callbacks are posted as platform messages to
// the bridge object for a later frame, never inside the call:
//   "showRewardVideoAD": success, failure, nothing, success twice, or the video panel (the
//     player picks success, failure or close);
//   "exit": the exit dialogue (Confirm quits the normal way; Cancel or a second back key closes
//     it), quitting at once, or nothing;
//   "loadRewardVideo": a video becomes ready (videoReady=afterLoad).
#include <memory>

#include "platform/ISdkChannel.h"
#include "platform/SdkStandInConfig.h"
#include "platform/SdkStandInOverlay.h"

namespace engine {
class Scene;
}

class DesktopSdkStandIn final : public ISdkChannel {
public:
    explicit DesktopSdkStandIn(SdkStandInConfig config);
    ~DesktopSdkStandIn() override;

    // Builds the stand-in's screens in `scene` (without them the dialogue and the panel are only
    // states, as in unit tests).
    void Attach(engine::Scene& scene);

    SdkValue Call(std::string_view method, std::span<const SdkValue> args, SdkKind result) override;

    const SdkStandInConfig& Config() const { return config_; }
    bool ExitDialogUp() const { return exitUp_; }
    bool VideoPanelUp() const { return videoUp_; }
    // How often each was shown in this run.
    int ExitDialogShown() const { return exitShown_; }
    int VideoPanelShown() const { return videoShown_; }

    // What a tap on the panels' buttons does.
    void ChooseExit(SdkStandInOverlay::ExitChoice choice);
    void ChooseVideo(SdkStandInOverlay::VideoChoice choice);

private:
    void ShowExit(bool up);
    void ShowVideo(bool up);
    // Posts a callback to the bridge object `frames` frames from now.
    void Answer(const char* callback, const std::string& text, int frames);

    SdkStandInConfig config_;
    std::unique_ptr<SdkStandInOverlay> overlay_;
    bool videoLoaded_ = false;
    bool exitUp_ = false, videoUp_ = false;
    int exitShown_ = 0, videoShown_ = 0;
    std::string videoScene_;
};
