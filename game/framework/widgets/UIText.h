#pragma once
// A text label with a grey state: SetGray(true) paints the text colorGray and its outline the grey
// outline colour; SetGray(false) keeps the text colour and paints the outline the normal one. Both
// outline colours start as the outline's own colour.
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace engine {
class TemplateFields;
}

class UIText : public engine::Text {
public:
    struct TextColor {
        engine::Color Normal;
        engine::Color Gray;
    };

    UIText() = default;

    engine::Color colorGray{0.5f, 0.5f, 0.5f, 1.0f};
    TextColor outlineColor;

    void SetGray(bool gray);
    bool HasOutline() const { return _hasOutline; }

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "UIText"; }
    ENGINE_CLONEABLE(UIText)

protected:
    UIText(const UIText&) = default;
    void Awake() override;

private:
    bool _hasOutline = false;
    engine::Ref<engine::Outline> outLine;
};
