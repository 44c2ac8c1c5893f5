#pragma once
#include <string>

#include "engine/platform/Platform.h"
#include "engine/system/Clock.h"

struct SDL_Window;

namespace engine {

// A portrait, resizable SDL window. Escape and the Android back key give BackKey, closing the
// window gives Quit, minimising gives Pause and restoring gives Resume. While text entry is on,
// SDL's text input gives TextInput and the backspace key Backspace.
class SdlPlatform final : public IPlatform {
public:
    ~SdlPlatform() override;
    static std::unique_ptr<SdlPlatform> Create(const PlatformConfig& config, std::string* error);

    const char* Name() const override { return "sdl"; }
    void PollEvents(std::vector<PlatformEvent>& out) override;
    int Width() const override;
    int Height() const override;
    void WaitFrame(double seconds) override;
    void SetTextInput(bool on) override;

    // For the sdl render backend.
    SDL_Window* Window() const { return window_; }

private:
    SdlPlatform() = default;
    SDL_Window* window_ = nullptr;
    // Frame pacing is about real time: the game's clock may be a stepped one (--clock) that
    // moves only with the frames.
    SystemClock pace_;
    double lastFrame_ = 0.0;
    bool minimised_ = false;
    bool textInput_ = false;
};

}  // namespace engine
