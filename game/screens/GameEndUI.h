#pragma once
// The end of the game: opens instead of the settlement when a level of id 90 or more is won (no
// arguments). On show it hands the won level's haul (the controller's picked materials and chest)
// to the player's data, once per win: the settlement, which adds it elsewhere, does not open then.
// Quit closes the screen and goes to "MenuState"; the close button does the same (a close that did
// nothing would leave the player on a finished board).
#include "screens/GameEndUIBase.h"

class GameEndUI : public GameEndUIBase {
public:
    static constexpr const char* NAME = "GameEndUI";

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;

    void BtnEvnt_Quit();
    void BtnEvnt_Close() { BtnEvnt_Quit(); }

private:
    void AddHaulOfTheWin();
};
