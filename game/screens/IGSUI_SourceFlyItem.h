#pragma once
// One flying icon of the pickup overlay: it carries one unit of a material from the pick point to
// the material's counter row. On arrival it sends "UI_GAME_ADD_SOURCE" with its one-unit record,
// plays the material's arrival sound, hides and goes back to the overlay's free icons.
//
// Template fields: "Img_Icon" (Image reference).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class Image;
class RectTransform;
class TemplateFields;
}  // namespace engine
class InGameSourceUI;
class SourceInfo;

class IGSUI_SourceFlyItem : public engine::Component {
public:
    IGSUI_SourceFlyItem() = default;

    engine::Ref<engine::Image> Img_Icon;
    // The unit it carries (id, 1) while it is in use.
    std::shared_ptr<SourceInfo> Source;

    engine::RectTransform* RTrans() const;

    // Takes the unit it carries and the overlay it belongs to.
    void Init(InGameSourceUI* ui, std::shared_ptr<SourceInfo> source);
    // Flies to `target` (local to the overlay's content) in `seconds`, the default easing; arrives
    // after the same time on the global timers.
    void FlyToUI(engine::Vector3 target, float seconds);
    bool IsFlying() const { return _flying; }

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "IGSUI_SourceFlyItem"; }
    ENGINE_CLONEABLE(IGSUI_SourceFlyItem)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    IGSUI_SourceFlyItem(const IGSUI_SourceFlyItem& other) : engine::Component(other), Img_Icon(other.Img_Icon) {}

private:
    void Arrive();

    engine::Ref<InGameSourceUI> _pickupSourceUI;
    bool _flying = false;
};
