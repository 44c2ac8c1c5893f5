/*
 * Fills the box from its argument list at each showing and routes clicks on its three buttons. The
 * click listeners are added in OnInitialize, while the texts, button visibility and callbacks are
 * replaced by each OnShow. The atlas is held from OnShow to OnClose.
 */
#include "screens/MessageBoxUI.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/UIButton.h"
#include "screens/ScreenArgs.h"

namespace {

void ShowButton(UIButton* button, engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
    if (button) button->GetGameObject()->SetActive(!text.empty());
}

// The static empty string lets a missing argument come back as a reference that outlives the call.
const std::string& TextOr(const std::string* text) {
    static const std::string empty;
    return text ? *text : empty;
}

}  // namespace

void MessageBoxUI::OnInitialize(engine::Transform* root) {
    MessageBoxUIBase::OnInitialize(root);
    if (UIButton* b = Btn_Yes.Get()) b->OnClick().AddListener([this] { BtnEvnt_Yes(); }, Life());
    if (UIButton* b = Btn_No.Get()) b->OnClick().AddListener([this] { BtnEvnt_No(); }, Life());
    if (UIButton* b = Btn_Close.Get()) b->OnClick().AddListener([this] { BtnEvnt_Close(); }, Life());
}

void MessageBoxUI::OnShow(const UIArgs& args) {
    MessageBoxUIBase::OnShow(args);
    atlas_.Load();
    const std::string& content = TextOr(ScreenArg<std::string>(NAME, args, 0, "a text"));
    if (engine::Text* t = Txt_Content.Get()) t->SetText(content);
    ShowButton(Btn_Yes.Get(), Txt_Yes_Text.Get(), TextOr(OptionalScreenArg<std::string>(NAME, args, 1, "a text")));
    ShowButton(Btn_No.Get(), Txt_No_Text.Get(), TextOr(OptionalScreenArg<std::string>(NAME, args, 2, "a text")));
    const UIAction* yes = OptionalScreenArg<UIAction>(NAME, args, 3, "a callback");
    const UIAction* no = OptionalScreenArg<UIAction>(NAME, args, 4, "a callback");
    // An absent callback overwrites the stored one with an empty one, so this box can't run a
    // callback left by an earlier opening.
    _yesCallback = yes ? *yes : nullptr;
    _noCallback = no ? *no : nullptr;
}

void MessageBoxUI::OnClose() {
    MessageBoxUIBase::OnClose();
    atlas_.Release();
}

void MessageBoxUI::BtnEvnt_Yes() {
    // Closing comes first so that the callback may open this same box again without the close
    // hitting the new showing. The local copy keeps the running callback alive when that reopening
    // replaces _yesCallback.
    UIManager::Instance().CloseGameUI(NAME);
    if (UIAction yes = _yesCallback) yes();
}

void MessageBoxUI::BtnEvnt_No() {
    UIManager::Instance().CloseGameUI(NAME);
    if (UIAction no = _noCallback) no();
}

void MessageBoxUI::BtnEvnt_Close() { UIManager::Instance().CloseGameUI(NAME); }
