#pragma once
// The audio service: decodes clips into the backend's samples on first play, starts voices on the
// backend's channels, and keeps the two in step. A voice is one playing of a clip; its id stays
// valid (and answers "not playing") after the sound ended or its channel went to another voice.
//
// Freed clips: when a clip's asset is unloaded (its bundle unloaded with its objects) or its last
// holder lets it go, the system stops every channel playing it and then frees the sample, so the
// mixer never reads freed memory. Unload does this at once; the frame step catches the rest.
//
// Frame: Attach adds one EndOfFrame hook that advances the backend's clock by the frame's unscaled
// time, drops ended voices and frees the samples of freed clips (Update, which tests call by hand).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
using VoiceId = uint64_t;

class AudioSystem {
public:
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The most recently made system that still lives; nullptr when there is none (sources are then silent).
    static AudioSystem* Current();
    IAudioBackend& Backend() { return *backend_; }

    void Attach(Scene& scene);

    // 0 when nothing could start: no clip, an unloaded or undecodable clip (logged once), or no free channel.
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    bool IsPlaying(VoiceId voice) const;
    // The channel the voice plays on, -1 when it no longer plays.
    int ChannelOf(VoiceId voice) const;

    // Stops every channel playing the clip, then frees its sample. Nothing when it was never played.
    void Unload(const AudioClip& clip);
    // Samples held now.
    int LoadedClipCount() const { return static_cast<int>(samples_.size()); }

    void Update(double seconds);

private:
    struct Cached {
        std::weak_ptr<AudioClip> clip;
        int sample = 0;  // 0: the clip could not be decoded
    };
    struct Voice {
        VoiceId id;
        int channel;
        const AudioClip* clip;
    };
    void Free(const AudioClip* key);
    const Voice* Find(VoiceId id) const;

    std::unique_ptr<IAudioBackend> backend_;
    std::unordered_map<const AudioClip*, Cached> samples_;
    std::vector<Voice> voices_;
    VoiceId nextVoice_ = 1;
    Lifetime life_;
};

}  // namespace engine
