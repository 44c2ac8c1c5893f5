#pragma once
// The hearts bar (Middle canvas): three hearts following the stored hit points ("tu_xin_1" full,
// "tu_xin_2" empty), read again at every "UI_GAME_PLAYER_CHANGE_HP" and at the show. Hearts
// gained flash their effect for 1 s; losing hearts plays nothing. Opened by the menu (and by a
// start straight into a level) and kept for the whole run.
#include <array>

#include "screens/HeadUIBase.h"
#include "screens/ScreenAtlas.h"

class HeadUI : public HeadUIBase {
public:
    static constexpr const char* NAME = "HeadUI";
    static constexpr const char* BloodSpr_True = "tu_xin_1";
    static constexpr const char* BloodSpr_False = "tu_xin_2";
    static constexpr float kEffectSeconds = 1.0f;

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    void OnChangeHP(int hp);
    int CurHP() const { return curhp; }

private:
    ScreenAtlas uiAtlas{NAME};
    std::array<engine::Ref<engine::Image>, 3> ImgBloods;
    std::array<engine::Ref<engine::GameObject>, 3> EffBloods;
    int curhp = 0;
};
