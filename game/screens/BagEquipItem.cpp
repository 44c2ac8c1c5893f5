/*
 * Shows one equipment slot of the bag: its icon or an add sign, its durability and its selection
 * frame. Init supplies the slot index, atlas, callback and sprites; UpdateValue then looks up what
 * the player has in that slot and redraws it.
 */
#include "screens/BagEquipItem.h"

#include "Config/ConfigManger.h"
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

void BagEquipItem::Init(int posIdx, ScreenAtlas* atlas, std::function<void(BagEquipItem*)> onChoose, std::shared_ptr<engine::Sprite> sprTrue,
                        std::shared_ptr<engine::Sprite> sprFalse) {
    PosIdx = posIdx;
    iconAtlas = atlas;
    OnChooseFunc = std::move(onChoose);
    spr_true = std::move(sprTrue);
    spr_false = std::move(sprFalse);
    // Init may run again on the same cell; a second listener would report each tap twice. The
    // listener reads OnChooseFunc at tap time, so a later Init still replaces the callback.
    if (!wired_) {
        if (UIButton* b = BtnChoose.Get()) {
            b->OnClick().AddListener([this] {
                if (OnChooseFunc) OnChooseFunc(this);
            }, Life());
            wired_ = true;
        }
    }
}

// Indexes 0 to 2 are weapons, 3 is armor and 4 is medicine; 0 means empty. Index 2 with only two
// weapons in the list also gives 0.
uint32_t BagEquipItem::SlotId() const {
    const PlayerData* player = PlayerData::Instance();
    if (!player) return 0;
    if (PosIdx >= 0 && PosIdx <= 2) {
        const auto& slots = player->CurUsedWeapon();
        return static_cast<size_t>(PosIdx) < slots.size() ? slots[PosIdx] : 0;
    }
    if (PosIdx == 3) return player->CurUsedArmor();
    if (PosIdx == 4) return player->CurUsedUsedMedicine();
    return 0;
}

void BagEquipItem::UpdateValue() {
    const uint32_t id = SlotId();
    equipData = id ? Config::ConfigManger::Instance().GetData<Config::EquipData>(id) : nullptr;
    if (engine::Image* icon = ImgIcon.Get()) {
        ScreenAtlas::SetImage(icon, equipData && iconAtlas ? iconAtlas->Sprite(equipData->Icon) : nullptr);
        // Icon and add sign are opposites: an id without a config record shows as an empty slot.
        icon->SetEnabled(equipData != nullptr);
    }
    if (engine::Image* add = ImgAdd.Get()) add->SetEnabled(equipData == nullptr);
    UpdateDurability();
}

// Uses the record found by the last UpdateValue, so it can refresh the text alone while the slot's
// item stays the same.
void BagEquipItem::UpdateDurability() {
    engine::Text* t = TextDurability.Get();
    if (!t) return;
    if (!equipData || !CommonFunction::IsWeaponType(equipData->EquipType)) {
        t->SetText("");
        return;
    }
    t->SetText(WeaponDurability::Text(*equipData));
}

void BagEquipItem::SetChoose(bool chosen) {
    if (engine::Image* img = ImgChoose.Get()) {
        img->SetSprite(chosen ? spr_true : spr_false);
        // Resized after the swap because the two sprites may differ in size.
        img->SetNativeSize();
    }
}

// A field the template lacks leaves its reference unchanged, and the methods above skip null
// widgets.
void BagEquipItem::ReadFields(const engine::TemplateFields& f) {
    if (auto* c = f.ComponentAs<UIButton>("BtnChoose")) BtnChoose = c;
    if (auto* c = f.ComponentAs<engine::Image>("ImgChoose")) ImgChoose = c;
    if (auto* c = f.ComponentAs<engine::Image>("ImgIcon")) ImgIcon = c;
    if (auto* c = f.ComponentAs<engine::Image>("ImgAdd")) ImgAdd = c;
    if (auto* c = f.ComponentAs<engine::Text>("TextDurability")) TextDurability = c;
}

// Points the copied references at the clone's own widgets instead of the source's.
void BagEquipItem::RemapReferences(const engine::CloneContext& ctx) {
    BtnChoose = ctx.Map(BtnChoose);
    ImgChoose = ctx.Map(ImgChoose);
    ImgIcon = ctx.Map(ImgIcon);
    ImgAdd = ctx.Map(ImgAdd);
    TextDurability = ctx.Map(TextDurability);
}
