#pragma once
// The sound device behind the audio system. Two backends: `sdl` (SDL_mixer: samples decoded from
// WAV bytes, a fixed set of mixing channels) and `null` (nothing is heard; it records what was
// asked of it and plays channels on a clock that the audio system advances each frame). One
// factory picks the backend.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct AudioConfig {
    bool headless = false;   // the null backend, without trying a device
    std::string driver;      // passed to SDL ("pulseaudio", "alsa", "dummy", "disk", ...); empty: SDL's choice
    int frequency = 44100;
    int channels = 32;       // mixing channels: how many sounds can overlap
};

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual const char* Name() const = 0;
    virtual int ChannelCount() const = 0;

    // Decodes a WAV file's bytes; 0 (with `error` set) when it cannot. `name` is for logs.
    virtual int LoadSample(std::string_view wav, const std::string& name, std::string* error) = 0;
    // The sample must not be playing (the audio system stops its channels first).
    virtual void FreeSample(int sample) = 0;
    // Starts the sample on a free channel at volume 0..1; -1 when every channel is busy.
    virtual int Play(int sample, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    // Called once per frame with the frame's unscaled length.
    virtual void Advance(double /*seconds*/) {}
};

// The backend the configuration asks for. When the sdl backend cannot open a device it logs one
// warning and returns the null backend, so a machine without a sound card runs silently.
std::unique_ptr<IAudioBackend> CreateAudioBackend(const AudioConfig& config);

}  // namespace engine
