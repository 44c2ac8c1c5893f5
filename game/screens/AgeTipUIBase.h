#pragma once
// The bindings of the age-rating notice: its panel and close button (the text is in the template).
#include "framework/screens/UIBase.h"

class UIButton;

class AgeTipUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::GameObject> Gobj_content;  // "content"
    engine::Ref<UIButton> Btn_BtnClose;           // "content/BtnClose"
};
