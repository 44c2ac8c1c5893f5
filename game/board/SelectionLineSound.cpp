/*
 * Plays one sound per path change, chosen only by the current number of slots, so growing and
 * cutting share the same rule.
 */
#include "board/SelectionLineSound.h"

#include <algorithm>

#include "board/SelectionLine.h"
#include "board/SelectionLineAnimator.h"
#include "engine/core/GameObject.h"
#include "framework/sound/SoundManager.h"

namespace GameLogic {

void SelectionLineSound::Start() {
    // A list filled before Start takes precedence over the one in the scene data.
    if (SoundList.empty())
        if (const auto* animator = GetGameObject()->GetComponent<SelectionLineAnimator>()) SoundList = animator->Data.SoundList;
    SelectionLine::Instance().OnSelectChange.emplace_back(this, "PlaySound", [this] { PlaySound(); });
}

std::string SelectionLineSound::SoundFor(const std::vector<std::string>& sounds, int points) {
    if (sounds.empty()) return {};
    // With three sounds, 1 point gives -1 and silence, 2 points give index 0, 4 give 2, and 9 are
    // clamped to 2.
    const int k = std::clamp(points - 2, -1, static_cast<int>(sounds.size()) - 1);
    return k >= 0 ? sounds[static_cast<size_t>(k)] : std::string();
}

void SelectionLineSound::PlaySound() {
    const std::string name = SoundFor(SoundList, static_cast<int>(SelectionLine::Instance().SlotList().size()));
    if (name.empty()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(name);
}

}  // namespace GameLogic
