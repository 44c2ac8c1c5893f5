/*
 * Plays effects and music through two audio sources on child objects, each muted to follow its own
 * stored switch. Initialize has to run first, because the players are null until then and nothing
 * sounds. A name is turned into a path, loaded and passed to the overload that takes a clip; the
 * music name is also kept, so that its clip can be released when another piece replaces it.
 */
#include "framework/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/system/Settings.h"
#include "resources/ABSourcePath.h"
#include "resources/ResourceManager.h"

namespace {
std::string SoundPath(const std::string& name) { return ABSourcePath::GetSoundPath(name, EMusicType::wav); }
}  // namespace

// An existing child and source are reused, so running Initialize again does not stack up players.
engine::AudioSource* SoundManager::MakePlayer(const char* name) {
    engine::GameObject* self = GetGameObject();
    engine::GameObject* holder = self->Find(name);
    if (!holder) holder = self->GetScene()->CreateObject(name, self);
    auto* source = holder->GetComponent<engine::AudioSource>();
    return source ? source : holder->AddComponent<engine::AudioSource>();
}

void SoundManager::Initialize() {
    _soundSource = MakePlayer("_soundSource");
    _musicSource = MakePlayer("_musicSource");
    SoundOn = engine::Settings::GetInt(key_soundstate, 1) == 1;
    SetSoundSourceState();
    MusicOn = engine::Settings::GetInt(key_musicstate, 1) == 1;
    SetMusicSourceState();
}

engine::AudioSource* SoundManager::SoundSource() const { return _soundSource.Get(); }
engine::AudioSource* SoundManager::MusicSource() const { return _musicSource.Get(); }

void SoundManager::PlayOneShot(const std::string& name) {
    // The switch is tested here as well as in the overload, so no clip is loaded while sound is
    // off.
    if (name.empty() || !SoundOn) return;
    auto clip = ABSystem::ResourceManager::Instance().LoadResource<engine::AudioClip>(SoundPath(name), EAllocType::Temp);
    PlayOneShot(clip);
}

void SoundManager::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!SoundOn || !clip) return;
    if (engine::AudioSource* source = _soundSource.Get()) source->PlayOneShot(clip);
}

void SoundManager::PlayMusic(const std::string& name) {
    engine::AudioSource* source = _musicSource.Get();
    if (name.empty() || !source) return;
    // The name alone is not enough: after a failed load it is remembered without a clip, and the
    // same request should load again.
    if (source->Clip() && musicName_ == name) return;
    auto clip = ABSystem::ResourceManager::Instance().LoadResource<engine::AudioClip>(SoundPath(name), EAllocType::Persistent);
    // musicName_ still holds the previous piece here, so the release has to come before the
    // assignment below.
    if (source->Clip() && !musicName_.empty()) ABSystem::ResourceManager::Instance().ReleaseSource(SoundPath(musicName_), true);
    musicName_ = name;
    PlayMusic(clip);
}

void SoundManager::PlayMusic(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource* source = _musicSource.Get();
    if (!source) return;
    source->SetLoop(true);
    source->SetClip(clip);
    // A null clip has still replaced the old one, so a failed load leaves the player without
    // music.
    if (clip) source->Play();
}

void SoundManager::SetSoundState(bool on) {
    SoundOn = on;
    SetSoundSourceState();
    SaveSoundState();
}

void SoundManager::SetMusicState(bool on) {
    MusicOn = on;
    SetMusicSourceState();
    SaveMusicState();
    // Called last, when the mute and the stored value already match the switch, and also when `on`
    // equals the old value.
    if (OnMusicStateChange) OnMusicStateChange(on);
}

void SoundManager::SetSoundSourceState() {
    if (engine::AudioSource* s = _soundSource.Get()) s->SetMute(!SoundOn);
}

void SoundManager::SetMusicSourceState() {
    if (engine::AudioSource* s = _musicSource.Get()) s->SetMute(!MusicOn);
}

void SoundManager::SaveSoundState() { engine::Settings::SetInt(key_soundstate, SoundOn ? 1 : 0); }
void SoundManager::SaveMusicState() { engine::Settings::SetInt(key_musicstate, MusicOn ? 1 : 0); }
