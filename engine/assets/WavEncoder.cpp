/*
 * Writes float samples as a 16-bit mono WAV in memory: a fixed 44-byte header, then the samples in
 * order, with every number stored low byte first.
 */
#include "engine/assets/WavEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

void Le(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    out.reserve(44 + dataBytes);
    // Counts all that follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header,
    // then the samples.
    Le(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Le(out, 16, 4);
    Le(out, 1, 2);  // PCM
    Le(out, 1, 2);  // mono
    Le(out, static_cast<uint32_t>(sampleRate), 4);
    Le(out, static_cast<uint32_t>(sampleRate) * 2, 4);  // bytes per second
    Le(out, 2, 2);                                      // bytes per frame
    Le(out, 16, 2);                                     // bits per sample
    out += "data";
    Le(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping first keeps louder input from wrapping round: 1.5 gives 32767, as 1.0 does, and
        // -1.0 gives -32767.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Le(out, static_cast<uint16_t>(v), 2);
    }
    return out;
}

}  // namespace engine
