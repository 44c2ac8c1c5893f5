/*
 * Simulates mixing channels without a device, keeping a record of the requests that took effect.
 * LoadSample parses the WAV only for its length; Play puts a sample on an idle channel, and
 * Advance moves each busy channel's position until the clip ends or wraps. Sample ids are indexes
 * into samples_, and sample 0 marks both a failed load and an idle channel.
 */
#include "engine/audio/null/NullAudioBackend.h"

#include <cmath>

#include "engine/assets/AudioClip.h"

namespace engine {

// A count of zero or less still gives one channel.
NullAudioBackend::NullAudioBackend(int channels) : channels_(static_cast<size_t>(channels > 0 ? channels : 1)) {}

int NullAudioBackend::LoadSample(std::string_view wav, const std::string& name, std::string* error) {
    auto info = ParseWav(wav, error);
    if (!info) return 0;
    // Samples are only appended and never removed, so an id is not used again and a freed sample's
    // name stays readable for the records.
    samples_.push_back({name, info->Seconds(), true});
    records_.push_back({AudioRecord::Kind::Load, name});
    return static_cast<int>(samples_.size() - 1);
}

// An unknown or already freed id is ignored and leaves no record.
void NullAudioBackend::FreeSample(int sample) {
    if (sample <= 0 || sample >= static_cast<int>(samples_.size()) || !samples_[sample].live) return;
    samples_[sample].live = false;
    records_.push_back({AudioRecord::Kind::Free, samples_[sample].name});
}

int NullAudioBackend::Play(int sample, bool loop, float volume) {
    if (sample <= 0 || sample >= static_cast<int>(samples_.size()) || !samples_[sample].live) return -1;
    // The lowest idle channel wins: with 0 and 2 busy, the sound goes to 1.
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].sample != 0) continue;
        channels_[i] = {sample, loop, volume, 0.0};
        records_.push_back({AudioRecord::Kind::Play, samples_[sample].name, static_cast<int>(i), loop, volume});
        return static_cast<int>(i);
    }
    return -1;
}

// Stopping an idle channel does nothing and records nothing, so a Stop record means that a sound
// was really cut off.
void NullAudioBackend::Stop(int channel) {
    if (channel < 0 || channel >= ChannelCount() || channels_[channel].sample == 0) return;
    records_.push_back({AudioRecord::Kind::Stop, samples_[channels_[channel].sample].name, channel});
    channels_[channel] = {};
}

void NullAudioBackend::SetVolume(int channel, float volume) {
    if (channel < 0 || channel >= ChannelCount() || channels_[channel].sample == 0) return;
    channels_[channel].volume = volume;
    records_.push_back({AudioRecord::Kind::Volume, samples_[channels_[channel].sample].name, channel, channels_[channel].loop, volume});
}

bool NullAudioBackend::IsPlaying(int channel) const {
    return channel >= 0 && channel < ChannelCount() && channels_[channel].sample != 0;
}

void NullAudioBackend::Advance(double seconds) {
    for (Channel& c : channels_) {
        if (c.sample == 0) continue;
        const double length = samples_[c.sample].length;
        c.position += seconds;
        if (c.position < length) continue;
        // A loop keeps the overshoot: in a clip of 2 s, position 1.9 advanced by 0.5 becomes 0.4.
        // A looping clip of length 0 ends instead, since fmod by zero gives NaN.
        if (c.loop && length > 0) c.position = std::fmod(c.position, length);
        else c = {};
    }
}

double NullAudioBackend::Position(int channel) const { return IsPlaying(channel) ? channels_[channel].position : 0.0; }
float NullAudioBackend::Volume(int channel) const { return IsPlaying(channel) ? channels_[channel].volume : 0.0f; }
std::string NullAudioBackend::ClipOn(int channel) const { return IsPlaying(channel) ? samples_[channels_[channel].sample].name : std::string(); }

int NullAudioBackend::LoadedSamples() const {
    int n = 0;
    for (const Sample& s : samples_) n += s.live ? 1 : 0;
    return n;
}

}  // namespace engine
