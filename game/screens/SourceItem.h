#pragma once
// The icon-and-number row that the reward, settlement, bag, smithy, chest-detail, task and
// level-card lists reuse. Both parts are optional in the row template.
//
// Template fields: "ImgIcon" (an Image), "TxtNum" (a Text, rich text).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Sprite;
class Text;
class TemplateFields;
}  // namespace engine

class SourceItem : public engine::Component {
public:
    SourceItem() = default;

    engine::Ref<engine::Image> ImgIcon;
    engine::Ref<engine::Text> TxtNum;

    // The icon's sprite (none leaves the icon empty) and the number text.
    void SetValue(std::shared_ptr<engine::Sprite> sprite, const std::string& num);
    void SetNumColor(engine::Color color);

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "SourceItem"; }
    ENGINE_CLONEABLE(SourceItem)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    SourceItem(const SourceItem& other) : engine::Component(other), ImgIcon(other.ImgIcon), TxtNum(other.TxtNum) {}
};
