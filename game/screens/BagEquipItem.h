#pragma once
// One equipment slot of the bag: positions 0 to 2 hold the three equipped weapons, 3 the armour,
// 4 the medicine. The slot's root carries the button (BtnChoose).
//
// Template fields: "BtnChoose" (UIButton), "ImgChoose" (Image: the selection mark), "ImgIcon"
// (Image), "ImgAdd" (Image, optional: shown on an empty slot), "TextDurability" (Text).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Config {
class EquipData;
}
namespace engine {
class Image;
class Sprite;
class Text;
class TemplateFields;
}  // namespace engine
class ScreenAtlas;
class UIButton;

class BagEquipItem : public engine::Component {
public:
    BagEquipItem() = default;

    engine::Ref<UIButton> BtnChoose;
    engine::Ref<engine::Image> ImgChoose;
    engine::Ref<engine::Image> ImgIcon;
    engine::Ref<engine::Image> ImgAdd;
    engine::Ref<engine::Text> TextDurability;

    // Run time.
    int PosIdx = 0;
    const Config::EquipData* equipData = nullptr;  // none: an empty slot
    ScreenAtlas* iconAtlas = nullptr;
    std::function<void(BagEquipItem*)> OnChooseFunc;
    std::shared_ptr<engine::Sprite> spr_true;
    std::shared_ptr<engine::Sprite> spr_false;

    // Position, atlas, action and mark sprites; the button is wired once.
    void Init(int posIdx, ScreenAtlas* atlas, std::function<void(BagEquipItem*)> onChoose, std::shared_ptr<engine::Sprite> sprTrue,
              std::shared_ptr<engine::Sprite> sprFalse);
    // The item of the slot's position (an id without a row shows as empty) and its durability.
    void UpdateValue();
    // "{0}/{1}" for weapons, empty otherwise.
    void UpdateDurability();
    void SetChoose(bool chosen);
    // The equipped id at the slot's position (0 for none).
    uint32_t SlotId() const;

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "BagEquipItem"; }
    ENGINE_CLONEABLE(BagEquipItem)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    BagEquipItem(const BagEquipItem& other)
        : engine::Component(other),
          BtnChoose(other.BtnChoose),
          ImgChoose(other.ImgChoose),
          ImgIcon(other.ImgIcon),
          ImgAdd(other.ImgAdd),
          TextDurability(other.TextDurability) {}

private:
    bool wired_ = false;
};
