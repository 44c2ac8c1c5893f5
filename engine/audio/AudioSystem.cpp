/*
 * Maps clips to backend samples and voice ids to backend channels. Play decodes a clip the first
 * time, caches the sample under the clip's address and records a voice; the other calls find the
 * voice by id and pass its channel on. Update, run at the end of each frame once attached, removes
 * ended voices and the samples of clips that are gone. Wherever a sample is freed, its channels
 * are stopped first.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/core/LiveInstances.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend) : backend_(std::move(backend)) {
    LiveInstances<AudioSystem>::Add(this);
}

// Channels stop before their samples are freed, as FreeSample requires, and both happen while
// backend_ still exists.
AudioSystem::~AudioSystem() {
    for (const Voice& v : voices_) backend_->Stop(v.channel);
    voices_.clear();
    for (auto& [key, cached] : samples_)
        if (cached.sample) backend_->FreeSample(cached.sample);
    samples_.clear();
    LiveInstances<AudioSystem>::Remove(this);
}

AudioSystem* AudioSystem::Current() { return LiveInstances<AudioSystem>::Newest(); }

void AudioSystem::Attach(Scene& scene) {
    scene.AddFrameHook(FramePhase::EndOfFrame, [this] { Update(Time::UnscaledDeltaTime()); }, life_.Life());
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

VoiceId AudioSystem::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    if (!clip || !clip->IsLoaded()) return 0;
    auto it = samples_.find(clip.get());
    // The key is a bare address, which a new clip can get after an old one died. The weak pointer
    // tells them apart: it no longer locks to this clip, so the stale sample must go.
    if (it != samples_.end() && it->second.clip.lock() != clip) {
        Free(clip.get());  // an earlier clip that lived at the same address
        it = samples_.end();
    }
    if (it == samples_.end()) {
        std::string error;
        const int sample = backend_->LoadSample(clip->Wav(), clip->Name(), &error);
        if (!sample) Log::Error("audio clip '" + clip->Name() + "' cannot be played: " + error);
        // A failed decode is cached too, as sample 0, so later plays return 0 without decoding or
        // logging again.
        it = samples_.emplace(clip.get(), Cached{clip, sample}).first;
    }
    if (!it->second.sample) return 0;
    const int channel = backend_->Play(it->second.sample, loop, std::clamp(volume, 0.0f, 1.0f));
    if (channel < 0) return 0;
    // The backend may hand out a channel whose earlier voice ended since the last Update. If voice
    // 5 stayed listed on channel 2 after voice 9 took it, stopping 5 would silence 9.
    std::erase_if(voices_, [channel](const Voice& v) { return v.channel == channel; });
    voices_.push_back({nextVoice_, channel, clip.get()});
    // Ids only count up from 1, so an old id never names a newer voice and 0 can mean that nothing
    // started.
    return nextVoice_++;
}

void AudioSystem::Stop(VoiceId voice) {
    if (const Voice* v = Find(voice)) {
        backend_->Stop(v->channel);
        std::erase_if(voices_, [voice](const Voice& x) { return x.id == voice; });
    }
}

void AudioSystem::SetVolume(VoiceId voice, float volume) {
    if (const Voice* v = Find(voice)) backend_->SetVolume(v->channel, std::clamp(volume, 0.0f, 1.0f));
}

bool AudioSystem::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && backend_->IsPlaying(v->channel);
}

int AudioSystem::ChannelOf(VoiceId voice) const { return IsPlaying(voice) ? Find(voice)->channel : -1; }

// The key is only compared, never dereferenced, because the clip behind it may already be
// destroyed.
void AudioSystem::Free(const AudioClip* key) {
    auto it = samples_.find(key);
    if (it == samples_.end()) return;
    for (const Voice& v : voices_)
        if (v.clip == key) backend_->Stop(v.channel);
    std::erase_if(voices_, [key](const Voice& v) { return v.clip == key; });
    if (it->second.sample) backend_->FreeSample(it->second.sample);
    samples_.erase(it);
}

void AudioSystem::Unload(const AudioClip& clip) { Free(&clip); }

void AudioSystem::Update(double seconds) {
    backend_->Advance(seconds);
    std::erase_if(voices_, [this](const Voice& v) { return !backend_->IsPlaying(v.channel); });
    // Keys are collected first, because Free erases from samples_ and would invalidate the loop's
    // iterator.
    std::vector<const AudioClip*> gone;
    for (const auto& [key, cached] : samples_) {
        auto clip = cached.clip.lock();
        if (!clip || !clip->IsLoaded()) gone.push_back(key);
    }
    for (const AudioClip* key : gone) Free(key);
}

}  // namespace engine
