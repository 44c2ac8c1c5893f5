/*
 * Credits the won level's haul when the end screen shows, and leads both of its buttons to the
 * menu.
 */
#include "screens/GameEndUI.h"

#include "board/LevelManager.h"
#include "framework/screens/UIManager.h"
#include "framework/states/AppStates.h"
#include "framework/states/GameState.h"
#include "framework/widgets/UIButton.h"
#include "progress/PlayerData.h"

void GameEndUI::OnInitialize(engine::Transform* root) {
    GameEndUIBase::OnInitialize(root);
    if (UIButton* b = Btn_Quit.Get()) b->OnClick().AddListener([this] { BtnEvnt_Quit(); }, Life());
    if (UIButton* b = Btn_Close.Get()) b->OnClick().AddListener([this] { BtnEvnt_Close(); }, Life());
}

void GameEndUI::OnShow(const UIArgs& args) {
    GameEndUIBase::OnShow(args);
    AddHaulOfTheWin();
}

void GameEndUI::AddHaulOfTheWin() {
    GameLogic::LevelControl* ctrl = GameLogic::LevelManager::Instance().LvCtrl_Current();
    // HaulAdded belongs to the level control, not to this screen, so showing the screen again for
    // the same win adds nothing.
    if (!ctrl || !ctrl->HasLevelState() || ctrl->CurLevelState() != GameLogic::ETrans_LvState::Success || ctrl->HaulAdded) return;
    PlayerData* data = PlayerData::Instance();
    if (!data) return;
    // Set only once the player's data is known to exist; if it is missing, a later showing can
    // still add the haul.
    ctrl->HaulAdded = true;
    data->AddSettlementHaul(ctrl->CurPickSourceList(), ctrl->CurPickChestID);
}

void GameEndUI::BtnEvnt_Quit() {
    UIManager::Instance().CloseGameUI(NAME);
    GameState::ChangeState(MenuState::NAME);
}
