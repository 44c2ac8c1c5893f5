/*
 * Fills the icon and number of a reusable list row, skipping a part the row lacks, and keeps both
 * references right through cloning.
 */
#include "screens/SourceItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenAtlas.h"

void SourceItem::SetValue(std::shared_ptr<engine::Sprite> sprite, const std::string& num) {
    if (engine::Image* icon = ImgIcon.Get()) ScreenAtlas::SetImage(icon, std::move(sprite));
    if (engine::Text* text = TxtNum.Get()) text->SetText(num);
}

void SourceItem::SetNumColor(engine::Color color) {
    if (engine::Text* text = TxtNum.Get()) text->SetColor(color);
}

void SourceItem::ReadFields(const engine::TemplateFields& fields) {
    if (auto* c = fields.ComponentAs<engine::Image>("ImgIcon")) ImgIcon = c;
    if (auto* c = fields.ComponentAs<engine::Text>("TxtNum")) TxtNum = c;
}

// A copy starts with the original's references; without this mapping, filling it would change the
// original's icon and text.
void SourceItem::RemapReferences(const engine::CloneContext& ctx) {
    ImgIcon = ctx.Map(ImgIcon);
    TxtNum = ctx.Map(TxtNum);
}
