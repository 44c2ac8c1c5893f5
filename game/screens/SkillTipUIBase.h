#pragma once
// The bindings of the skill tip (Top canvas): one rich-text line.
#include "engine/core/Ref.h"
#include "framework/screens/UIBase.h"

namespace engine {
class Text;
}

class SkillTipUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Top; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::Text> Txt_Content;  // "Content"
};
