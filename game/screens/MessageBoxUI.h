#pragma once
// The message box (Top canvas): [0] the text, [1] the yes label, [2] the no label, [3] the yes
// callback, [4] the no callback (either may be empty). A button shows only with a label. Yes and
// no close the box, then call their callback; the close button only closes. The callbacks of the
// last opening are kept until the next one.
#include "screens/MessageBoxUIBase.h"
#include "screens/ScreenAtlas.h"

class MessageBoxUI : public MessageBoxUIBase {
public:
    static constexpr const char* NAME = "MessageBoxUI";

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

private:
    void BtnEvnt_Yes();
    void BtnEvnt_No();
    void BtnEvnt_Close();

    UIAction _yesCallback;
    UIAction _noCallback;
    ScreenAtlas atlas_{NAME};
};
