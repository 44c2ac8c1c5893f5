/*
 * Drives a screen's open and close animations through triggers on the view's animator, which is
 * looked up once at initialisation.
 */
#include "framework/screens/AnimUIBase.h"

#include "engine/anim/Animator.h"
#include "framework/states/MDebug.h"
#include "framework/screens/UICloseAnimComplete.h"

void AnimUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    _uiAnimator = root ? root->GetComponent<engine::Animator>() : nullptr;
}

void AnimUIBase::DoShowAnimation() {
    if (engine::Animator* a = _uiAnimator.Get()) a->SetTrigger(kOpenTrigger);
}

void AnimUIBase::DoCloseAnimation(UIAction done) {
    // The handle gives null both when no animator was found and when it has been destroyed since.
    engine::Animator* a = _uiAnimator.Get();
    if (!a) {
        MDebug::LogWarning(ScreenName() + ": no animator on the view, closed without its animation");
        if (done) done();
        return;
    }
    a->SetTrigger(kCloseTrigger);
    UICloseAnimComplete::AddOnCloseComplete(std::move(done));
}
