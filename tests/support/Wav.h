#pragma once
// A small PCM WAV file in memory (16-bit mono silence), for audio tests.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AudioClip.h"

namespace testsupport {

inline std::string MakeWav(double seconds, int sampleRate = 8000) {
    const uint32_t frames = static_cast<uint32_t>(seconds * sampleRate);
    const uint32_t dataBytes = frames * 2;
    std::string w;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
    w += "RIFF";
    u32(36 + dataBytes);
    w += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(sampleRate));
    u32(static_cast<uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    w += "data";
    u32(dataBytes);
    w.append(dataBytes, '\0');
    return w;
}

inline std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, double seconds) {
    std::string wav = MakeWav(seconds);
    auto info = engine::ParseWav(wav);
    return std::make_shared<engine::AudioClip>(name, std::move(wav), *info);
}

}  // namespace testsupport
