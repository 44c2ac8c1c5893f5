/*
 * Turns a random draw into a sound name that is held until the next Update passes it to the sound
 * manager.
 */
#include "framework/sound/GoblinDeadSound.h"

#include "Config/Const.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/sound/SoundManager.h"

const char* GoblinDeadSound::PickName(int r) {
    const auto& names = Const::Sound::goblin_die1;
    // A draw of 39 gives the first name, 40 to 44 the second and 45 to 49 the third.
    return r < 40 ? names[0] : (r < 45 ? names[1] : names[2]);
}

void GoblinDeadSound::Play() {
    _soundName = PickName(CommonFunction::MRandom().Next(0, 50));
    _playSound = true;
}

void GoblinDeadSound::Update() {
    if (!_playSound) return;
    _playSound = false;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(_soundName);
}
