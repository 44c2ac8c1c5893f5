/*
 * Turns a scene object's sound settings into voices of the current AudioSystem. The source holds
 * voice ids, not channels: main_ for the clip started by Play (0 when there is none) and one entry
 * per one-shot with its own scale. Volumes go out through Effective, and a change of mute or
 * volume is sent again to the running voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"

namespace engine {

// Setting the same clip again leaves it playing. One-shots go on in either case, since they do not
// depend on clip_.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (AudioSystem* audio = AudioSystem::Current(); audio && main_) audio->Stop(main_);
    main_ = 0;
    clip_ = std::move(clip);
}

const std::string& AudioSource::ClipName() const {
    static const std::string kNone;
    return clip_ ? clip_->Name() : kNone;
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolumes();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

// With volume 0.5, a one-shot of scale 0.6 is set to 0.3, and to 0 when muted. Ids of sounds that
// have ended may still be listed; the system ignores them.
void AudioSource::ApplyVolumes() {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    if (main_) audio->SetVolume(main_, Effective(1.0f));
    for (const Sound& s : oneShots_) audio->SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::Play() {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("cannot play a disabled audio source on " + GetGameObject()->Path());
        return;
    }
    // The old voice is stopped first, because overwriting main_ would leave it sounding with no id
    // to stop it by.
    if (main_) audio->Stop(main_);
    main_ = audio->Play(clip_, loop_, Effective(1.0f));
}

void AudioSource::Stop() {
    AudioSystem* audio = AudioSystem::Current();
    if (audio) {
        if (main_) audio->Stop(main_);
        for (const Sound& s : oneShots_) audio->Stop(s.voice);
    }
    main_ = 0;
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    AudioSystem* audio = AudioSystem::Current();
    return audio && main_ && audio->IsPlaying(main_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio || !clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("cannot play a disabled audio source on " + GetGameObject()->Path());
        return;
    }
    // Ended one-shots are dropped here, so the list does not grow with each sound played.
    std::erase_if(oneShots_, [audio](const Sound& s) { return !audio->IsPlaying(s.voice); });
    // The scale has no upper limit of its own: volume 0.5 with scale 1.5 gives 0.75, and the
    // system clamps the product to 1.
    const float scale = std::max(0.0f, volumeScale);
    if (VoiceId v = audio->Play(clip, false, Effective(scale))) oneShots_.push_back({v, scale});
}

void AudioSource::ReadFields(const TemplateFields& fields) {
    loop_ = fields.Bool("loop", loop_);
    mute_ = fields.Bool("mute", mute_);
    volume_ = std::clamp(fields.Float("volume", volume_), 0.0f, 1.0f);
}

}  // namespace engine
