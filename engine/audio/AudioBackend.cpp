/*
 * Picks the device once at start: headless goes straight to the null backend, and a failed SDL
 * start falls back to it too, so the caller gets a usable backend either way.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/null/NullAudioBackend.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/system/Log.h"

namespace engine {

std::unique_ptr<IAudioBackend> CreateAudioBackend(const AudioConfig& config) {
    if (config.headless) {
        Log::Info("audio: null backend (headless)");
        return std::make_unique<NullAudioBackend>(config.channels);
    }
    std::string error;
    if (auto sdl = SdlAudioBackend::Create(config, &error)) return sdl;
    Log::Warning("no sound device (" + error + "); playing without sound");
    return std::make_unique<NullAudioBackend>(config.channels);
}

}  // namespace engine
