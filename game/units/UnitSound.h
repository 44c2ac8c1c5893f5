#pragma once
// One-shot sounds of the board pieces (nothing without a sound manager, as in tests).
#include <string>

#include "framework/sound/SoundManager.h"

namespace GameLogic {

inline void PlayUnitSound(const std::string& name) {
    if (name.empty() || name == "0") return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(name);
}

}  // namespace GameLogic
