#pragma once
// The rising sounds of a growing path: the first target plays the first sound of the list, each
// further target the next, the last repeating from there on; a cut plays the sound of the new
// length, none when only the hero remains.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace GameLogic {

class SelectionLineSound : public engine::Component {
public:
    SelectionLineSound() = default;
    std::string TypeName() const override { return "SelectionLineSound"; }
    ENGINE_CLONEABLE(SelectionLineSound)

    std::vector<std::string> SoundList;

    // The sound for a path of `points` points (the hero's included); "" for none.
    static std::string SoundFor(const std::vector<std::string>& sounds, int points);
    void PlaySound();

protected:
    SelectionLineSound(const SelectionLineSound& other) : engine::Component(other), SoundList(other.SoundList) {}
    void Start() override;
};

}  // namespace GameLogic
