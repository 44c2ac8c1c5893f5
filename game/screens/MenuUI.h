#pragma once
// The main menu (Bottom canvas, no arguments), the hub between levels: the level map, the inn,
// the smithy, the chest pavilion, the bag, the settings and the age notice, with red dots on the
// inn, smithy and chest buttons redrawn while shown ("REDPOINT_INN", "REDPOINT_SMITHY",
// "REDPOINT_CHEST"). Opening the smithy asks the guide for its step (SmithyGuideStep).
#include "screens/MenuUIBase.h"
#include "screens/ScreenAtlas.h"

class MenuUI : public MenuUIBase {
public:
    static constexpr const char* NAME = "MenuUI";
    static constexpr uint32_t kGuideWeaponOwned = 101;

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    void BtnEvnt_Level();
    void BtnEvnt_Inn();
    void BtnEvnt_Smithy();
    void BtnEvnt_Chest();
    void BtnEvnt_Bag();
    void BtnEvnt_Setting();
    // Starts the stored current level; no button of the menu is bound to it.
    void BtnEvnt_StartGame();

    // The smithy guide hook, run after the smithy opens.
    static void SmithyGuideHook();

private:
    void DrawRedPointInn();
    void DrawRedPointChest();
    void DrawRedPointSmithy();

    bool changebg = true;
    ScreenAtlas _uiAtlas{NAME};
};
