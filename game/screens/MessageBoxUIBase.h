#pragma once
// The bindings of the message box: the text, the close button and the yes and no buttons with
// their labels.
#include "framework/screens/UIBase.h"

namespace engine {
class Text;
}
class UIButton;

class MessageBoxUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Top; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::Text> Txt_Content;   // "BG/Content"
    engine::Ref<UIButton> Btn_Close;         // "BG/Close"
    engine::Ref<UIButton> Btn_Yes;           // "BG/Btn/Yes"
    engine::Ref<engine::Text> Txt_Yes_Text;  // "BG/Btn/Yes/Text"
    engine::Ref<UIButton> Btn_No;            // "BG/Btn/No"
    engine::Ref<engine::Text> Txt_No_Text;   // "BG/Btn/No/Text"
};
