/*
 * Supplies the fixed steps of a screen's life, into which derived screens hook their own
 * behaviour. Showing and closing both release shownLife_, which ends whatever was registered under
 * the previous showing. The binding helpers log a missing child or component by screen name and
 * path and carry on with null.
 */
#include "framework/screens/UIBase.h"

#include "engine/render/Screen.h"
#include "engine/system/TypeName.h"
#include "engine/ui/RectTransform.h"
#include "framework/states/MDebug.h"

void UIBase::InitializeUI(engine::Transform* root) { OnInitialize(root); }

void UIBase::ShowUI(const UIArgs& args) {
    shownLife_.Release();  // a show again while shown starts over
    OnShow(args);
    DoShowAnimation();
}

void UIBase::CloseUI(UIAction done) {
    OnClose();
    // Released after OnClose, so that hook still runs with the showing's registrations alive.
    shownLife_.Release();
    DoCloseAnimation(std::move(done));
}

void UIBase::DestoryUI() { OnDestory(); }

void UIBase::DoCloseAnimation(UIAction done) {
    if (done) done();
}

void UIBase::OnInitialize(engine::Transform* root) { root_ = root; }

engine::GameObject* UIBase::BindObject(engine::Transform* root, std::string_view path) const {
    engine::Transform* found = root ? root->Find(path) : nullptr;
    if (!found) {
        MDebug::LogError(screenName_ + ": no child \"" + std::string(path) + "\" in the view");
        return nullptr;
    }
    return found->GetGameObject();
}

void UIBase::LogMissingComponent(std::string_view path, const std::type_info& type) const {
    MDebug::LogError(screenName_ + ": the child \"" + std::string(path) + "\" has no " + engine::TypeName(type));
}

void UIBase::FitContentToTallScreen(engine::Transform* root) const {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // The width test comes first and guards the division. 1080 x 2400 gives about 2.22 and is
    // adjusted; 1080 x 2160 gives exactly 2 and is not.
    if (w <= 0.0f || h / w <= 2.0f || !root) return;
    if (engine::Transform* content = root->Find("Content"))
        if (auto* rect = dynamic_cast<engine::RectTransform*>(content)) rect->SetSizeDelta({0.0f, -90.0f});
}
