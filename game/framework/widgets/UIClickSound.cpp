/*
 * Plays one fixed sound per click, or nothing while no SoundManager instance exists.
 */
#include "framework/widgets/UIClickSound.h"

#include "Config/Const.h"
#include "framework/sound/SoundManager.h"

void UIClickSound::OnPointerClick(engine::PointerEventData&) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(Const::Sound::btn_click);
}
