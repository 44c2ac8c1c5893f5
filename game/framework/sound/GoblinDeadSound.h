#pragma once
// Goblin death sounds, at most one per frame: every death picks a sound (80 % the first of
// Const::Sound::goblin_die1, 10 % each of the other two, from the helpers' shared generator), and
// once per frame the last pick is played.
#include <string>

#include "framework/states/MonoSingleton.h"

class GoblinDeadSound : public MonoSingleton<GoblinDeadSound> {
public:
    void Play();
    // The sound for a draw r of 0..49.
    static const char* PickName(int r);
    // The sound armed for this frame ("" when none).
    const std::string& Armed() const { return _playSound ? _soundName : empty_; }

protected:
    void Update() override;

private:
    bool _playSound = false;
    std::string _soundName;
    std::string empty_;
};
