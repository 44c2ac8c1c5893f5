#pragma once
// The headless audio backend: plays nothing and records every request, for tests. Channels run
// on its own clock (Advance): a one-shot channel frees itself once its clip's length has passed.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioRecord {
    enum class Kind { Load, Play, Stop, Volume, Free };
    Kind kind;
    std::string clip;  // the sample's name
    int channel = -1;  // Play, Stop, Volume
    bool loop = false; // Play
    float volume = 0;  // Play, Volume
};

class NullAudioBackend final : public IAudioBackend {
public:
    explicit NullAudioBackend(int channels = 32);
    const char* Name() const override { return "null"; }
    int ChannelCount() const override { return static_cast<int>(channels_.size()); }
    int LoadSample(std::string_view wav, const std::string& name, std::string* error) override;
    void FreeSample(int sample) override;
    int Play(int sample, bool loop, float volume) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;
    void Advance(double seconds) override;

    const std::vector<AudioRecord>& Records() const { return records_; }
    void ClearRecords() { records_.clear(); }
    // Seconds into its clip the channel is (wrapped for loops); 0 when idle.
    double Position(int channel) const;
    float Volume(int channel) const;
    // Name of the clip on the channel, "" when idle.
    std::string ClipOn(int channel) const;
    int LoadedSamples() const;

private:
    struct Sample {
        std::string name;
        double length = 0;
        bool live = false;
    };
    struct Channel {
        int sample = 0;  // 0: idle
        bool loop = false;
        float volume = 0;
        double position = 0;
    };
    std::vector<Sample> samples_{Sample{}};  // slot 0 unused
    std::vector<Channel> channels_;
    std::vector<AudioRecord> records_;
};

}  // namespace engine
