#pragma once
// SDL_mixer backend: one chunk per sample, `channels` mixing channels.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend final : public IAudioBackend {
public:
    // nullptr with `error` set when no device can be opened.
    static std::unique_ptr<SdlAudioBackend> Create(const AudioConfig& config, std::string* error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* Name() const override { return "sdl"; }
    int ChannelCount() const override { return channels_; }
    int LoadSample(std::string_view wav, const std::string& name, std::string* error) override;
    void FreeSample(int sample) override;
    int Play(int sample, bool loop, float volume) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;

private:
    SdlAudioBackend() = default;
    int channels_ = 0;
    std::vector<Mix_Chunk*> chunks_{nullptr};  // slot 0 unused; freed slots are null
};

}  // namespace engine
