#pragma once
// A small PCM WAV file in memory (16-bit mono silence, through the engine's encoder), for audio tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/WavEncoder.h"

namespace testsupport {

inline std::string MakeWav(double seconds, int sampleRate = 8000) {
    return engine::EncodeWav(std::vector<float>(static_cast<size_t>(seconds * sampleRate), 0.0f), sampleRate);
}

inline std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, double seconds) {
    std::string wav = MakeWav(seconds);
    auto info = engine::ParseWav(wav);
    return std::make_shared<engine::AudioClip>(name, std::move(wav), *info);
}

}  // namespace testsupport
