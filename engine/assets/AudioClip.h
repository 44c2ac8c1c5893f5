#pragma once
// A sound clip: the WAV file's bytes and the format read from its header. The audio service plays
// the bytes; nothing here decodes samples.
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    size_t dataOffset = 0;  // byte offset of the samples in the file
    size_t dataSize = 0;    // bytes of samples
    double Seconds() const;
};

// Reads a PCM WAV header; nothing (with `error` set) when the bytes are not one.
std::optional<WavInfo> ParseWav(std::string_view bytes, std::string* error = nullptr);

class AudioClip final : public Asset {
public:
    static constexpr AssetKind StaticKind = AssetKind::Audio;
    AudioClip(std::string name, std::string wav, WavInfo info) : Asset(std::move(name)), wav_(std::move(wav)), info_(info) {}
    AssetKind Kind() const override { return StaticKind; }
    const std::string& Wav() const { return wav_; }
    const WavInfo& Info() const { return info_; }
    // Length in seconds.
    double Length() const { return info_.Seconds(); }

private:
    void ReleasePayload() override { std::string().swap(wav_); }
    std::string wav_;
    WavInfo info_;
};

}  // namespace engine
