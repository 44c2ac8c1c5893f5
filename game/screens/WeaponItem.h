#pragma once
// One weapon cell of the smithy's list. The cell's root carries the button (BtnChoose), so a tap
// on any part of the cell selects its weapon.
//
// Template fields: "BtnChoose" (UIButton), "ImgBtnBG" (Image: the selection mark), "TextName",
// "TextDurability" (Text), "ImgIcon" (Image), "ObjUse", "ObjLock", "ObjRedPoint" (objects). Any
// may be absent.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Config {
class EquipData;
}
namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class TemplateFields;
}  // namespace engine
class UIButton;

class WeaponItem : public engine::Component {
public:
    WeaponItem() = default;

    engine::Ref<UIButton> BtnChoose;
    engine::Ref<engine::Image> ImgBtnBG;
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Text> TextDurability;
    engine::Ref<engine::Image> ImgIcon;
    engine::Ref<engine::GameObject> ObjUse;
    engine::Ref<engine::GameObject> ObjLock;
    engine::Ref<engine::GameObject> ObjRedPoint;

    // Run time: the row shown, the selection action and the two mark sprites.
    const Config::EquipData* equipData = nullptr;
    std::function<void(const Config::EquipData*)> OnChooseFunc;
    std::shared_ptr<engine::Sprite> spr_true;
    std::shared_ptr<engine::Sprite> spr_false;

    // Takes the row, its icon, the mark sprites and the action; the button is wired once.
    void SetValue(const Config::EquipData* row, std::shared_ptr<engine::Sprite> icon, std::shared_ptr<engine::Sprite> sprTrue,
                  std::shared_ptr<engine::Sprite> sprFalse, std::function<void(const Config::EquipData*)> onChoose);
    // Equipped and lock marks, durability "{0}/{1}" (shown only when owned), the icon grey while
    // not owned, and the red dot: unlocked, not owned, and its unlock unseen or its costs affordable.
    void UpdateValue();
    // The selection mark (at native size); a shown red dot is evaluated again.
    void SetChoose(bool chosen);
    bool RedPointState() const;

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "WeaponItem"; }
    ENGINE_CLONEABLE(WeaponItem)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    WeaponItem(const WeaponItem& other);

private:
    bool wired_ = false;
};
