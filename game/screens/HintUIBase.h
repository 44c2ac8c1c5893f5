#pragma once
// The bindings of the toast screen: the parent of the rows and the row template.
#include "framework/screens/UIBase.h"

class HintUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Top; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::GameObject> Gobj_Content;   // "BG/Content"
    engine::Ref<engine::GameObject> Gobj_HintItem;  // "BG/Content/HintItem", inactive
};
