/*
 * Supplies one shared vibration object that logs each shock and rumbles the first SDL haptic
 * device if there is one. Callers get it from GetInstance, unless Use has installed another
 * plugin. The device is opened on the first shock made while SDL video is running, and stays open
 * until the object is destroyed.
 */
#include "engine/system/VibrationPlugin.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/system/Log.h"

namespace engine {
namespace {

class DesktopVibration final : public IVibrationPlugin {
public:
    explicit DesktopVibration(std::string receiver) : receiver_(std::move(receiver)) {}
    ~DesktopVibration() override {
        if (haptic_) SDL_HapticClose(haptic_);
    }

    void StartShock(int64_t milliseconds, int32_t amplitude) override {
        // Clamping first keeps the later cast to Uint32 from wrapping: -5 becomes 0, and 12000
        // becomes 10000.
        const int64_t ms = std::clamp<int64_t>(milliseconds, 0, 10000);
        const int32_t amp = std::clamp<int32_t>(amplitude, 1, 255);
        Log::Info("vibration (" + receiver_ + "): StartShock " + std::to_string(ms) + " ms, amplitude " + std::to_string(amp));
        if (SDL_Haptic* h = Haptic()) SDL_HapticRumblePlay(h, static_cast<float>(amp) / 255.0f, static_cast<Uint32>(ms));
    }

private:
    // Only with the SDL window up: headless runs never touch SDL.
    SDL_Haptic* Haptic() {
        if (triedHaptic_) return haptic_;
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
        // Marked only once video is up, so earlier shocks do not use up the single attempt; its
        // result then stands, success or failure.
        triedHaptic_ = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
        haptic_ = SDL_HapticOpen(0);
        if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
            SDL_HapticClose(haptic_);
            haptic_ = nullptr;
        }
        if (haptic_) {
            const char* name = SDL_HapticName(0);
            Log::Info(std::string("vibration: rumbling ") + (name ? name : "a haptic device"));
        }
        return haptic_;
    }

    std::string receiver_;
    SDL_Haptic* haptic_ = nullptr;
    bool triedHaptic_ = false;
};

std::unique_ptr<DesktopVibration>& StandIn() {
    static std::unique_ptr<DesktopVibration> plugin;
    return plugin;
}
IVibrationPlugin* installed = nullptr;

}  // namespace

IVibrationPlugin* VibrationPlugin::GetInstance(const std::string& receiverObject) {
    if (installed) return installed;
    if (!StandIn()) StandIn() = std::make_unique<DesktopVibration>(receiverObject);
    return StandIn().get();
}

// The plugin is not owned and must stay alive while installed.
void VibrationPlugin::Use(IVibrationPlugin* plugin) { installed = plugin; }

}  // namespace engine
