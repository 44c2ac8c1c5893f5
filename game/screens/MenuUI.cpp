/*
 * Runs the main menu: buttons are wired once at initialization, while the atlas, the red dots and
 * their message listeners are set up again at each show. Red dots are drawn from RedPointManager's
 * state, first directly in OnShow and then whenever a red-dot message arrives. Most button
 * handlers open another screen and then close the menu, and some also move the tutorial guide on.
 */
#include "screens/MenuUI.h"

#include <string>

#include "Config/EquipData.h"
#include "board/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/screens/UIManager.h"
#include "framework/states/GameState.h"
#include "framework/widgets/UIButton.h"
#include "platform/GameAnalyticsUtil.h"
#include "progress/PlayerData.h"
#include "progress/RedPointManager.h"
#include "screens/ScreenMeasure.h"
#include "tutorial/GuideLineManager.h"

using Extend::Event::Callback;

void MenuUI::OnInitialize(engine::Transform* root) {
    MenuUIBase::OnInitialize(root);
    FitContentToTallScreen(root);
    // A button that failed to bind is skipped. The listener captures this, so it is tied to
    // Life().
    const auto click = [this](UIButton* b, void (MenuUI::*method)()) {
        if (b) b->OnClick().AddListener([this, method] { (this->*method)(); }, Life());
    };
    click(Btn_Level.Get(), &MenuUI::BtnEvnt_Level);
    click(Btn_Inn.Get(), &MenuUI::BtnEvnt_Inn);
    click(Btn_Smithy.Get(), &MenuUI::BtnEvnt_Smithy);
    click(Btn_Chest.Get(), &MenuUI::BtnEvnt_Chest);
    click(Btn_Bag.Get(), &MenuUI::BtnEvnt_Bag);
    click(Btn_Setting.Get(), &MenuUI::BtnEvnt_Setting);
}

void MenuUI::OnShow(const UIArgs& args) {
    MenuUIBase::OnShow(args);
    _uiAtlas.Load();
    // Runs at the first show only. The canvas is placed before the width is read, because the
    // scale depends on the laid-out size: a picture 1296 wide gives 1296 / 1080 = 1.2 for the
    // bottom bar and its buttons.
    if (changebg) {
        changebg = false;
        PlaceBottomCanvasNow();
        engine::RectTransform* picture = Gobj_RawImage ? Gobj_RawImage->GetComponent<engine::RectTransform>() : nullptr;
        if (picture && Gobj_Btm) {
            const float s = picture->Width() / 1080.0f;
            Gobj_Btm->GetTransform()->SetLocalScale({s, s, s});
        }
    }
    GameAnalyticsUtil::OpenMenuUI();
    // The states are refreshed before the three draws below, which would otherwise show old
    // values.
    if (RedPointManager* dots = RedPointManager::Instance()) {
        dots->UpdateChest();
        dots->UpdateTaskDaily();
        dots->UpdateSmithy();
    }
    DrawRedPointInn();
    DrawRedPointChest();
    DrawRedPointSmithy();
    // Added at every show, hence ShownLife() here where the button listeners, added once, use
    // Life().
    MessageCenter::AddListener(MessageID::REDPOINT_CHEST, Callback<>(this, &MenuUI::DrawRedPointChest, "DrawRedPointChest").Under(ShownLife()));
    MessageCenter::AddListener(MessageID::REDPOINT_INN, Callback<>(this, &MenuUI::DrawRedPointInn, "DrawRedPointInn").Under(ShownLife()));
    MessageCenter::AddListener(MessageID::REDPOINT_SMITHY, Callback<>(this, &MenuUI::DrawRedPointSmithy, "DrawRedPointSmithy").Under(ShownLife()));
}

void MenuUI::OnClose() {
    MenuUIBase::OnClose();
    _uiAtlas.Release();
}

void MenuUI::DrawRedPointInn() {
    RedPointManager* dots = RedPointManager::Instance();
    // TaskDailyInnUpdate() is called only when TaskDailyState is false. Without a manager the dot
    // is hidden.
    if (Gobj_Inn_Redpoint_Inn) Gobj_Inn_Redpoint_Inn->SetActive(dots && (dots->TaskDailyState || dots->TaskDailyInnUpdate()));
}

void MenuUI::DrawRedPointChest() {
    RedPointManager* dots = RedPointManager::Instance();
    if (Gobj_Chest_Redpoint_Chest) Gobj_Chest_Redpoint_Chest->SetActive(dots && dots->ChestState());
}

void MenuUI::DrawRedPointSmithy() {
    RedPointManager* dots = RedPointManager::Instance();
    if (Gobj_Smithy_Redpoint_Smithy) Gobj_Smithy_Redpoint_Smithy->SetActive(dots && dots->SmithyState());
}

void MenuUI::BtnEvnt_Level() {
    if (UIManager::Instance().IsTheUIShowing("MainLineGuideUI")) GuideLineManager::Instance().ShowGuide();
    UIManager::Instance().ShowGameUI("LevelUI");
    UIManager::Instance().CloseGameUI(NAME);
}

void MenuUI::BtnEvnt_Inn() {
    GuideLineManager::Instance().ShowGuide(GuideLineID::GuideLineTask);
    UIManager::Instance().ShowGameUI("InnUI");
    UIManager::Instance().CloseGameUI(NAME);
}

void MenuUI::BtnEvnt_Smithy() {
    UIManager::Instance().ShowGameUI("SmithyUI");
    UIManager::Instance().CloseGameUI(NAME);
    // Comes last, so the guide is asked once the smithy has been requested and the menu closed.
    SmithyGuideHook();
}

void MenuUI::SmithyGuideHook() {
    GuideLineManager& guide = GuideLineManager::Instance();
    const Config::EquipData* weapon = guide.GuideWeaponData();
    if (guide.curGuideLineID == GuideLineID::GuideLineSmithyWeapon) {
        // The furthest state wins: owning weapon 101 gives step 6 even if the materials for
        // another are at hand, then enough materials gives 5, then CanGuideSmithyWeaponCreate()
        // gives 4. If none holds, step stays -1 and no guide is shown.
        int step = -1;
        PlayerData* player = PlayerData::Instance();
        if (player && player->HasWeapon(kGuideWeaponOwned)) step = 6;
        else if (weapon && CommonFunction::CheckSourceEnough(weapon->CreateList)) step = 5;
        else if (CommonFunction::CanGuideSmithyWeaponCreate()) step = 4;
        if (step >= 0) guide.ShowGuide(GuideLineID::GuideLineSmithyWeapon, step);
    } else if (guide.curGuideLineID == GuideLineID::GuideLineSmithy) {
        // This guide waits until the weapon's UnlockLevelFinish level is passed in Normal mode;
        // without weapon data nothing happens.
        if (weapon && GameLogic::LevelManager::Instance().IsLevelPass(GameLogic::ELevelMode::Normal, weapon->UnlockLevelFinish))
            guide.ShowGuide(GuideLineID::GuideLineSmithy);
    }
}

void MenuUI::BtnEvnt_Chest() {
    UIManager::Instance().ShowGameUI("ChestPavilionUI");
    UIManager::Instance().CloseGameUI(NAME);
}

// The menu is not closed here, and the bag receives the menu's name as its argument.
void MenuUI::BtnEvnt_Bag() { UIManager::Instance().ShowGameUI("BagUI", {std::string(NAME)}); }

void MenuUI::BtnEvnt_Setting() { UIManager::Instance().ShowGameUI("SettingUI", UIArgs{}); }

void MenuUI::BtnEvnt_StartGame() { GameState::ChangeState("FightState"); }
