#pragma once
// The bindings of the speech bubble: the tap catcher, the bubble and its text.
#include "framework/screens/UIBase.h"

namespace engine {
class Text;
}
class UIButton;

class DialogueUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Top; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<UIButton> Btn_BGMask;                  // "BGMask"
    engine::Ref<engine::GameObject> Gobj_DialogueRoot;  // "Content/DialogueRoot"
    engine::Ref<engine::Text> Txt_Content;              // "Content/DialogueRoot/Content"
};
