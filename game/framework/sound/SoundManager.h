#pragma once
// The game's one-shot sounds and its looping music, behind two stored switches: "key_soundstate"
// (sound effects) and "key_musicstate" (music), each on when the stored number is 1 (default 1).
// One-shots are loaded by name from "Assets/ABResource/Sound/{name}.wav" as Temp assets (freed
// when the menu or a level is left; a one-shot still sounding then is stopped first) and overlap on
// the player "_soundSource". Music is loaded as Persistent and loops on "_musicSource"; asking for
// the piece already playing changes nothing, and with music off it goes on playing muted, so
// switching music back on resumes it where it is.
#include <functional>
#include <memory>
#include <string>

#include "framework/states/MonoSingleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class SoundManager : public MonoSingleton<SoundManager> {
public:
    static constexpr const char* key_soundstate = "key_soundstate";
    static constexpr const char* key_musicstate = "key_musicstate";

    bool SoundOn = true;
    bool MusicOn = true;
    // Called with the new switch when SetMusicState changes the music switch.
    std::function<void(bool)> OnMusicStateChange;

    // Makes the two players and reads both switches.
    void Initialize() override;

    void PlayOneShot(const std::string& name);
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayMusic(const std::string& name);
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& clip);

    void SetSoundState(bool on);
    void SetMusicState(bool on);
    // Mute the players to match the switches.
    void SetSoundSourceState();
    void SetMusicSourceState();
    // Store the switches.
    void SaveSoundState();
    void SaveMusicState();

    engine::AudioSource* SoundSource() const;
    engine::AudioSource* MusicSource() const;
    // The name of the music asked for last ("" when none).
    const std::string& MusicName() const { return musicName_; }

private:
    engine::AudioSource* MakePlayer(const char* name);

    engine::Ref<engine::AudioSource> _soundSource;
    engine::Ref<engine::AudioSource> _musicSource;
    std::string musicName_;
};
