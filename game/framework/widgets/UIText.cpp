/*
 * Looks up the label's outline once on waking, so later colour changes reach text and outline
 * together; a label with no outline changes only its text.
 */
#include "framework/widgets/UIText.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/math/MathJson.h"

void UIText::Awake() {
    engine::Text::Awake();
    engine::Outline* o = GetComponent<engine::Outline>();
    outLine = o;
    _hasOutline = o != nullptr;
    if (o) outlineColor = {o->GetEffectColor(), o->GetEffectColor()};
}

void UIText::SetGray(bool gray) {
    if (gray) SetColor(colorGray);
    if (engine::Outline* o = outLine.Get()) o->SetEffectColor(gray ? outlineColor.Gray : outlineColor.Normal);
}

void UIText::ReadFields(const engine::TemplateFields& fields) {
    if (fields.Has("colorGray")) {
        std::string error;
        // A value that fails to parse is reported under the field's name.
        if (!engine::ColorFromJson(fields.Json()["colorGray"], colorGray, &error)) fields.Error("colorGray", error);
    }
}
