#pragma once
// A sound player on a scene object: one clip that Play starts (from its beginning, looping or
// not) and any number of overlapping one-shots. Mute silences every sound of the source without
// stopping it, so a looping piece muted and unmuted goes on from where it is. Volume (0..1)
// scales them all. Stopping, disabling or destroying the source stops its sounds. Sounds go
// through AudioSystem::Current(); without one the source is silent.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

class TemplateFields;

class AudioSource : public Component {
public:
    AudioSource() = default;
    std::string TypeName() const override { return "AudioSource"; }
    ENGINE_CLONEABLE(AudioSource)

    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // "" without a clip.
    const std::string& ClipName() const;

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    void Play();
    // Stops the clip and the one-shots.
    void Stop();
    // The clip started by Play is still sounding.
    bool IsPlaying() const;
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    // Object-template fields: "loop", "mute", "volume".
    void ReadFields(const TemplateFields& fields);

protected:
    AudioSource(const AudioSource& other)
        : Component(other), clip_(other.clip_), loop_(other.loop_), mute_(other.mute_), volume_(other.volume_) {}
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct Sound {
        VoiceId voice;
        float scale;
    };
    float Effective(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void ApplyVolumes();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.0f;
    VoiceId main_ = 0;
    std::vector<Sound> oneShots_;
};

}  // namespace engine
