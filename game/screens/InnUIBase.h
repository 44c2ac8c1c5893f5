#pragma once
// The bindings of the inn (Bottom canvas): the rest button with its cost and heal effect, the
// daily-task list, the bottom buttons, the input blocker and the guide marker.
#include "framework/screens/UIBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class UIButton;

class InnUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::Transform> Tran_UIRoot;
    engine::Ref<engine::GameObject> Gobj_Content;
    engine::Ref<UIButton> Btn_Rest;
    engine::Ref<engine::Text> Txt_TextRestNum;
    engine::Ref<engine::GameObject> Gobj_EffRest;
    engine::Ref<engine::GameObject> Gobj_ScrollView;
    engine::Ref<engine::GameObject> Gobj_ContentDaily;
    engine::Ref<UIButton> Btn_Close;
    engine::Ref<UIButton> Btn_Bag;
    engine::Ref<engine::GameObject> Gobj_Lock;
    engine::Ref<engine::GameObject> Gobj_GuideLine_TaskAward;
};
