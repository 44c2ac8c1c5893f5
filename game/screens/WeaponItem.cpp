/*
 * Shows one weapon as a selectable cell. SetValue stores the config row, the mark sprites and the
 * action, and must come first, because UpdateValue does nothing without a row. UpdateValue then
 * draws ownership, lock, durability and red dot from the player's data, while SetChoose swaps the
 * selection mark. Both take the dot's state from RedPointState.
 */
#include "screens/WeaponItem.h"

#include "Config/EquipData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/widgets/UIButton.h"
#include "progress/PlayerData.h"
#include "screens/ScreenAtlas.h"
#include "screens/WeaponDurability.h"

// wired_ is not copied and starts false, so a clone adds a listener to its own button.
WeaponItem::WeaponItem(const WeaponItem& other)
    : engine::Component(other),
      BtnChoose(other.BtnChoose),
      ImgBtnBG(other.ImgBtnBG),
      TextName(other.TextName),
      TextDurability(other.TextDurability),
      ImgIcon(other.ImgIcon),
      ObjUse(other.ObjUse),
      ObjLock(other.ObjLock),
      ObjRedPoint(other.ObjRedPoint) {}

void WeaponItem::SetValue(const Config::EquipData* row, std::shared_ptr<engine::Sprite> icon, std::shared_ptr<engine::Sprite> sprTrue,
                          std::shared_ptr<engine::Sprite> sprFalse, std::function<void(const Config::EquipData*)> onChoose) {
    equipData = row;
    spr_true = std::move(sprTrue);
    spr_false = std::move(sprFalse);
    OnChooseFunc = std::move(onChoose);
    if (engine::Image* img = ImgIcon.Get()) ScreenAtlas::SetImage(img, std::move(icon));
    if (engine::Text* t = TextName.Get()) t->SetText(row ? row->Name : std::string());
    // A second listener would run the action twice for one tap. The lambda reads OnChooseFunc and
    // equipData at the tap, so later fills need no new wiring. The flag is set only when a button
    // was found, so a later call can still wire it.
    if (!wired_) {
        if (UIButton* b = BtnChoose.Get()) {
            b->OnClick().AddListener([this] {
                if (OnChooseFunc) OnChooseFunc(equipData);
            }, Life());
            wired_ = true;
        }
    }
}

bool WeaponItem::RedPointState() const {
    if (!equipData) return false;
    const PlayerData* player = PlayerData::Instance();
    if (!CommonFunction::CheckWeaponUnlock(*equipData) || CommonFunction::CheckWeaponHas(equipData->ID)) return false;
    // An unlocked weapon the player lacks shows the dot whatever its costs until its unlock tip is
    // recorded; after that, only while CreateList can be paid. Without player data the tip counts
    // as not recorded.
    return !(player && player->HasTipWeaponUnlock(equipData->ID)) || CommonFunction::CheckSourceEnough(equipData->CreateList);
}

void WeaponItem::UpdateValue() {
    if (!equipData) return;
    const uint32_t id = equipData->ID;
    const bool owned = CommonFunction::CheckWeaponHas(id);
    if (engine::GameObject* o = ObjUse.Get()) o->SetActive(CommonFunction::CheckWeaponUsed(id));
    if (engine::GameObject* o = ObjLock.Get()) o->SetActive(!CommonFunction::CheckWeaponUnlock(*equipData));
    if (engine::Text* t = TextDurability.Get()) {
        t->SetText(WeaponDurability::Text(*equipData));
        // The text is written even for a weapon not owned and merely disabled, so no old value
        // appears when it is enabled.
        t->SetEnabled(owned);
    }
    if (engine::Image* img = ImgIcon.Get()) img->material = owned ? nullptr : CommonFunction::MAT_GRAY();
    if (engine::GameObject* o = ObjRedPoint.Get()) o->SetActive(RedPointState());
}

void WeaponItem::SetChoose(bool chosen) {
    if (engine::Image* img = ImgBtnBG.Get()) {
        img->SetSprite(chosen ? spr_true : spr_false);
        // The size is taken from the sprite just set, since the two marks may differ in size.
        img->SetNativeSize();
    }
    // Only a dot already showing is checked, so selecting a cell can switch the dot off but never
    // on; switching it on takes UpdateValue.
    if (engine::GameObject* o = ObjRedPoint.Get(); o && o->ActiveSelf()) o->SetActive(RedPointState());
}

void WeaponItem::ReadFields(const engine::TemplateFields& f) {
    if (auto* c = f.ComponentAs<UIButton>("BtnChoose")) BtnChoose = c;
    if (auto* c = f.ComponentAs<engine::Image>("ImgBtnBG")) ImgBtnBG = c;
    if (auto* c = f.ComponentAs<engine::Text>("TextName")) TextName = c;
    if (auto* c = f.ComponentAs<engine::Text>("TextDurability")) TextDurability = c;
    if (auto* c = f.ComponentAs<engine::Image>("ImgIcon")) ImgIcon = c;
    if (auto* o = f.Object("ObjUse")) ObjUse = o;
    if (auto* o = f.Object("ObjLock")) ObjLock = o;
    if (auto* o = f.Object("ObjRedPoint")) ObjRedPoint = o;
}

// Points a clone's references at its own children instead of those of the cell it was copied from.
void WeaponItem::RemapReferences(const engine::CloneContext& ctx) {
    BtnChoose = ctx.Map(BtnChoose);
    ImgBtnBG = ctx.Map(ImgBtnBG);
    TextName = ctx.Map(TextName);
    TextDurability = ctx.Map(TextDurability);
    ImgIcon = ctx.Map(ImgIcon);
    ObjUse = ctx.Map(ObjUse);
    ObjLock = ctx.Map(ObjLock);
    ObjRedPoint = ctx.Map(ObjRedPoint);
}
