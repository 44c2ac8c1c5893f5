#pragma once
// The skill tip (Top canvas): the description of the weapon skill being aimed, argument [0] (the
// text, already looked up; "" without it). It closes itself when the level is cleared
// ("UI_CLEAN_IN_GAME"). It catches no touches: the board stays playable under it.
#include <string>

#include "screens/SkillTipUIBase.h"

class SkillTipUI : public SkillTipUIBase {
public:
    static constexpr const char* NAME = "SkillTipUI";

    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    std::string Text() const;

private:
    void OnCleanInGame();
};
