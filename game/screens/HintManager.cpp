/*
 * Turns hint and message box requests into screen openings and messages, keeping no state of its
 * own.
 */
#include "screens/HintManager.h"

#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/screens/UIManager.h"
#include "screens/HintUI.h"
#include "screens/MessageBoxUI.h"

void HintManager::ShowHint(const std::string& info) {
    UIManager& ui = UIManager::Instance();
    // HintUI starts listening in its OnShow, so it has to be open before the message goes out.
    if (!ui.IsTheUIShowing(HintUI::NAME)) ui.ShowGameUI(HintUI::NAME, {});
    MessageCenter::SendMessage(MessageID::UI_GAME_SHOW_HINT, info);
}

void HintManager::ShowMessageBox(const std::string& content, UIAction yes, UIAction no, const std::string& yesLabel,
                                 const std::string& noLabel) {
    // Both labels come before both callbacks in this list, unlike in the parameters.
    UIManager::Instance().ShowGameUI(MessageBoxUI::NAME, {content, yesLabel, noLabel, std::move(yes), std::move(no)});
}
