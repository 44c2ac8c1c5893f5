/*
 * Walks a WAV file's chunks to find its sample format and where its PCM samples lie, without
 * decoding them. ParseWav starts at byte 12, takes the format from one chunk and stops at the
 * sample chunk, which has to come later. A failure returns nothing and sets the error text if the
 * caller asked for it. Seconds works out the length from the sizes found here.
 */
#include "engine/assets/AudioClip.h"

#include <cstring>

namespace engine {

namespace {

uint32_t Le32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(u[0]) | (uint32_t(u[1]) << 8) | (uint32_t(u[2]) << 16) | (uint32_t(u[3]) << 24);
}
uint16_t Le16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<uint16_t>(u[0] | (u[1] << 8));
}

std::optional<WavInfo> Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

double WavInfo::Seconds() const {
    const int frameBytes = channels * (bitsPerSample / 8);
    if (frameBytes <= 0 || sampleRate <= 0) return 0.0;
    // The integer division drops a trailing partial frame. For 16-bit stereo at 44100 Hz a frame
    // is 4 bytes, so 176400 bytes give 44100 frames, or 1.0 second.
    return static_cast<double>(dataSize / static_cast<size_t>(frameBytes)) / sampleRate;
}

std::optional<WavInfo> ParseWav(std::string_view b, std::string* error) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF/WAVE file");
    WavInfo info;
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const char* chunk = b.data() + pos;
        const size_t size = Le32(chunk + 4);
        const size_t body = pos + 8;
        // The loop condition keeps body within b.size(), so this subtraction cannot wrap, whatever
        // size the chunk claims.
        if (size > b.size() - body) return Fail(error, "chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return Fail(error, "format chunk too short");
            if (Le16(b.data() + body) != 1) return Fail(error, "not PCM");
            info.channels = Le16(b.data() + body + 2);
            info.sampleRate = static_cast<int>(Le32(b.data() + body + 4));
            info.bitsPerSample = Le16(b.data() + body + 14);
            if (info.channels < 1 || info.channels > 8 || info.sampleRate < 1000 || info.sampleRate > 192000 ||
                (info.bitsPerSample != 8 && info.bitsPerSample != 16 && info.bitsPerSample != 24 && info.bitsPerSample != 32))
                return Fail(error, "unsupported sample format");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return Fail(error, "samples before the format chunk");
            info.dataOffset = body;
            info.dataSize = size;
            return info;
        }
        // Chunks are padded to an even length that the size field leaves out: a 5-byte body
        // advances by 6.
        pos = body + size + (size & 1);
    }
    return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

}  // namespace engine
