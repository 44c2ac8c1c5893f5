#pragma once
// The bindings of the end-of-game screen (Bottom canvas, open and close animations): the quit
// button and the close button.
#include "engine/core/Ref.h"
#include "framework/screens/AnimUIBase.h"

class UIButton;

class GameEndUIBase : public AnimUIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<UIButton> Btn_Quit;   // "Bg/Quit"
    engine::Ref<UIButton> Btn_Close;  // "Bg/Close"
};
