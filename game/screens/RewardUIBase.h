#pragma once
// The bindings of the reward list: the scroll view, its row template and the confirm button.
#include "framework/screens/AnimUIBase.h"

namespace engine {
class ScrollRect;
}
class UIButton;

class RewardUIBase : public AnimUIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::ScrollRect> ScrR_ScrollView;  // "Content/Board/ScrollView"
    engine::Ref<engine::GameObject> Gobj_AwardItem;   // "Content/Board/ScrollView/Viewport/Content/AwardItem", inactive
    engine::Ref<UIButton> Btn_Sure;                   // "Content/Board/Btn/Sure"
};
