/*
 * Plays a list of texts in a speech bubble, one per tap. OnShow checks the arguments, places the
 * bubble and resets curIdx; ShowInfo then draws the line at curIdx or, past the end, finishes the
 * dialogue. Taps on the mask only advance curIdx and call ShowInfo again.
 */
#include "screens/DialogueUI.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/UIButton.h"
#include "screens/ScreenArgs.h"

void DialogueUI::OnInitialize(engine::Transform* root) {
    DialogueUIBase::OnInitialize(root);
    if (UIButton* b = Btn_BGMask.Get()) b->OnClick().AddListener([this] { BtnEvnt_BGMask(); }, Life());
    if (engine::GameObject* bubble = Gobj_DialogueRoot.Get()) {
        RTContent = bubble->GetComponent<engine::RectTransform>();
        // The template's world position is kept before any showing moves the bubble, so a later
        // showing without a position can return to it.
        basePos = bubble->GetTransform()->Position();
    }
}

void DialogueUI::OnShow(const UIArgs& args) {
    DialogueUIBase::OnShow(args);
    // Loaded ahead of the early returns below, so the Release in OnClose has its matching Load
    // even when the arguments are refused.
    atlas_.Load();
    if (args.empty()) return;
    // Every argument is checked before anything changes.
    const auto* lines = ScreenArg<std::vector<std::string>>(NAME, args, 0, "a list of texts");
    if (!lines) return;
    const bool* close = OptionalScreenArg<bool>(NAME, args, 1, "a bool");
    // A null `close` means either no value or a value of another type. Only the second refuses the
    // showing; an empty slot falls back to true.
    if (args.size() > 1 && args[1].has_value() && !close) return;
    const engine::Vector3* position = nullptr;
    const engine::Vector3* offset = nullptr;
    if (args.size() > 2) {
        position = ScreenArg<engine::Vector3>(NAME, args, 2, "a position");
        offset = ScreenArg<engine::Vector3>(NAME, args, 3, "an offset");
        if (!position || !offset) return;
    }

    infoList_ = *lines;
    endClose = close ? *close : true;
    if (engine::RectTransform* rt = RTContent.Get()) {
        if (position) {
            rt->SetPosition(*position);
            // Only the height survives from the given position. If it comes out as local (120, 40,
            // 0) and the offset is (5, 30, 0), the bubble stands at (0, 70, 0).
            rt->SetLocalPosition({0.0f, rt->LocalPosition().y + offset->y, 0.0f});
        } else {
            rt->SetPosition(basePos);
        }
    }
    curIdx = 0;
    ShowInfo();
}

void DialogueUI::OnClose() {
    DialogueUIBase::OnClose();
    atlas_.Release();
}

void DialogueUI::ShowInfo() {
    // An empty list fails this test at once, so the callback runs and the screen closes without
    // showing a line.
    if (curIdx < static_cast<int>(infoList_.size())) {
        if (engine::Text* t = Txt_Content.Get()) t->SetText(infoList_[curIdx]);
        const bool last = curIdx == static_cast<int>(infoList_.size()) - 1;
        if (UIButton* mask = Btn_BGMask.Get()) mask->GetGameObject()->SetActive(!last || endClose);
        return;
    }
    // A copy is called, so the callback may replace or clear FinishedCallBack while it runs.
    if (auto finished = FinishedCallBack) finished();
    UIManager::Instance().CloseGameUI(NAME);
}

void DialogueUI::BtnEvnt_BGMask() {
    ++curIdx;
    ShowInfo();
}
