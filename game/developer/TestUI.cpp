/*
 * Runs a two-button screen whose clicks travel through the message centre instead of going
 * straight to their handlers. Button listeners are added once, at initialization, under Life(),
 * while message listeners are added again at each show under ShownLife(). The animations move the
 * first button, and the close one has to call its callback on both of its paths, or the close
 * would not complete.
 */
#include "developer/TestUI.h"

#include "engine/tween/Tween.h"
#include "framework/states/MDebug.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/widgets/UIButton.h"

using Extend::Event::Callback;

void TestUI::OnInitialize(engine::Transform* root) {
    TestUIBase::OnInitialize(root);
    // A button that did not bind is skipped, and the other still works.
    if (UIButton* b = Click1.Get()) b->OnClick().AddListener([this] { BtnEvnt_Click1(); }, Life());
    if (UIButton* b = Click2.Get()) b->OnClick().AddListener([this] { BtnEvnt_Click2(); }, Life());
    MDebug::Log("TestUI OnInitialize");
}

void TestUI::OnShow(const UIArgs& args) {
    TestUIBase::OnShow(args);
    // Heard while shown: the close releases them (no removal by hand).
    MessageCenter::AddListener(MessageID::UI_TEST_1, Callback<>(this, &TestUI::EvntHandler1, "EvntHandler1").Under(ShownLife()));
    // The std::string must match the payload that BtnEvnt_Click2 sends.
    MessageCenter::AddListener(MessageID::UI_TEST_2,
                               Callback<std::string>(this, &TestUI::EvntHandler2, "EvntHandler2").Under(ShownLife()));
}

void TestUI::OnClose() {
    TestUIBase::OnClose();
    MDebug::Log("TestUI OnClose");
}

void TestUI::OnDestory() {
    TestUIBase::OnDestory();
    MDebug::Log("TestUI OnDestory");
}

void TestUI::DoShowAnimation() {
    if (UIButton* b = Click1.Get()) engine::Tween::LocalMoveY(*b->GetTransform(), -95.0f, 1.0f);
    MDebug::Log("TestUI DoShowAnimation");
}

void TestUI::DoCloseAnimation(UIAction done) {
    MDebug::Log("TestUI DoCloseAnimation");
    UIButton* b = Click1.Get();
    if (!b) {
        // Without the button there is nothing to animate: close at once.
        if (done) done();
        return;
    }
    // The callback is moved into the completion handler because the tween goes on after this
    // function returns.
    engine::Tween::LocalMoveY(*b->GetTransform(), 102.0f, 1.0f).OnComplete([done = std::move(done)] {
        MDebug::Log("TestUI DoCloseAnimation Callback");
        if (done) done();
    });
}

void TestUI::BtnEvnt_Click1() {
    MDebug::Log("BtnEvnt_Click1");
    MessageCenter::SendMessage(MessageID::UI_TEST_1);
}

void TestUI::BtnEvnt_Click2() {
    MDebug::Log("BtnEvnt_Click2");
    MessageCenter::SendMessage(MessageID::UI_TEST_2, std::string("click2"));
}

void TestUI::EvntHandler1() { MDebug::Log("EvntHandler1 "); }

void TestUI::EvntHandler2(const std::string& text) { MDebug::Log("EvntHandler2 " + text); }
