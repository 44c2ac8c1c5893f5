/*
 * Fills one label with the text passed in on showing, and closes the tip by name when the clean-up
 * message arrives. The listener hangs on ShownLife(), so it belongs to one showing.
 */
#include "screens/SkillTipUI.h"

#include "engine/ui/Text.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"

using Extend::Event::Callback;

void SkillTipUI::OnShow(const UIArgs& args) {
    SkillTipUIBase::OnShow(args);
    const std::string* text = UIArg<std::string>(args, 0);
    // A null text is only logged; the label is still overwritten, so an earlier tip cannot remain.
    if (!text) MDebug::LogWarning(std::string(NAME) + ": argument [0] is not a text; showing an empty tip");
    if (engine::Text* label = Txt_Content.Get()) label->SetText(text ? *text : std::string());
    MessageCenter::AddListener(MessageID::UI_CLEAN_IN_GAME, Callback<>(this, &SkillTipUI::OnCleanInGame, "OnCleanInGame").Under(ShownLife()));
}

void SkillTipUI::OnClose() {
    SkillTipUIBase::OnClose();
}

std::string SkillTipUI::Text() const {
    engine::Text* label = Txt_Content.Get();
    return label ? label->GetText() : std::string();
}

void SkillTipUI::OnCleanInGame() { UIManager::Instance().CloseGameUI(NAME); }
