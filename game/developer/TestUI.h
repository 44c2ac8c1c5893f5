#pragma once
// The developers' test screen: proves the screen framework end to end. Button 1 sends "UI_TEST_1",
// button 2 sends "UI_TEST_2" with "click2"; the screen hears both while shown (its listeners live
// under ShownLife(), the example every screen follows). Its show and close animations move button 1
// (to local y -95, and back up to 102, over 1 s each); the close completes when the move up ends.
#include <string>

#include "developer/TestUIBase.h"

class TestUI : public TestUIBase {
public:
    static constexpr const char* NAME = "TestUI";

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;
    void OnDestory() override;
    void DoShowAnimation() override;
    void DoCloseAnimation(UIAction done) override;

private:
    void BtnEvnt_Click1();
    void BtnEvnt_Click2();
    void EvntHandler1();
    void EvntHandler2(const std::string& text);
};
