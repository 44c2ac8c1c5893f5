/*
 * Runs the notice screen: the base binds the widgets first, then the close button is wired to
 * them.
 */
#include "screens/AgeTipUI.h"

#include "framework/screens/UIManager.h"
#include "framework/widgets/UIButton.h"

void AgeTipUI::OnInitialize(engine::Transform* root) {
    AgeTipUIBase::OnInitialize(root);
    if (UIButton* b = Btn_BtnClose.Get()) b->OnClick().AddListener([] { UIManager::Instance().CloseGameUI(NAME); }, Life());
}

void AgeTipUI::OnShow(const UIArgs& args) {
    AgeTipUIBase::OnShow(args);
    // Paired with the Release in OnClose.
    atlas_.Load();
}

void AgeTipUI::OnClose() {
    AgeTipUIBase::OnClose();
    atlas_.Release();
}
