#pragma once
// The bindings of the tutorial overlay (Top canvas): the full-screen mask button, the dialogue
// bubble with its text, and the two pointers (board targets, screen targets).
#include "engine/core/Ref.h"
#include "framework/screens/UIBase.h"

namespace engine {
class CanvasGroup;
class Text;
class Transform;
}  // namespace engine
class UIButton;

class GuideUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Top; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::Transform> Tran_UIRoot;         // the screen root
    engine::Ref<UIButton> Btn_Mask;                     // "Mask"
    engine::Ref<engine::CanvasGroup> CvsGrp_DialogueRoot;  // "DialogueRoot"
    engine::Ref<engine::Text> Txt_Content;              // "DialogueRoot/Content"
    engine::Ref<engine::CanvasGroup> CvsGrp_Select01;   // "Select01", the pointer for board targets
    engine::Ref<engine::CanvasGroup> CvsGrp_Select02;   // "Select02", the pointer for screen targets
};
