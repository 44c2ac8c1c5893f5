#pragma once
// The bindings of the developers' test screen: a background and two buttons.
#include "framework/screens/UIBase.h"

namespace engine {
class Image;
}
class UIButton;

class TestUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::Image> BG;
    engine::Ref<UIButton> Click1;
    engine::Ref<UIButton> Click2;
};
