/*
 * Runs the weapon slots as a small state machine in which at most one slot, the one in _usingItem,
 * is aimed. Build wires the buttons, Show fills the slots from the player data and subscribes to
 * the bus, and Close undoes what Show did. A tap goes from the slot to the group, which changes
 * the aim and sends the matching board message; the bus handlers then end the aim or switch the
 * buttons. Slots draw with the group's atlas, so their sprites change only between Show and Close.
 */
#include "screens/GameUI_EuipmentGroup.h"

#include "Config/ConfigManger.h"
#include "Config/EquipData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/UIButton.h"
#include "framework/widgets/UIText.h"
#include "progress/PlayerData.h"
#include "screens/ScreenAtlas.h"
#include "screens/WeaponDurability.h"

using Extend::Event::Callback;

namespace {
constexpr const char* kSlotNames[] = {"Equipment1", "Equipment2", "Equipment3"};
}  // namespace

// Both ends count: 101 and 103 pass, 100 and 104 do not. An empty slot's id 0 fails as well.
bool GameUI_EuipmentGroup::HasSkillState(uint32_t weaponId) { return weaponId >= 101 && weaponId <= 103; }

// ---- one slot

void GameUI_EuipmentGroup::EquipmentItem::Bind(engine::GameObject* slot, GameUI_EuipmentGroup* group, engine::LifetimeRef owner) {
    // Set before the null check, so even a slot without an object knows its group. Its widget
    // references then stay null, and the other methods skip them.
    _euipmentGroup = group;
    if (!slot) return;
    Btn_Item = slot->GetComponent<UIButton>();
    if (engine::GameObject* icon = slot->Find("icon")) Img_Icon = icon->GetComponent<engine::Image>();
    if (engine::GameObject* num = slot->Find("num")) Txt_Num = num->GetComponent<engine::Text>();
    if (!Btn_Item || !Img_Icon || !Txt_Num) MDebug::LogError("GameUI: the equipment slot " + slot->Name() + " misses its button, \"icon\" or \"num\"");
    // The listener keeps a raw pointer to this item. That holds because the items live inside the
    // group's array and the group cannot be copied; `owner` must not outlive the group.
    if (UIButton* button = Btn_Item.Get()) button->OnClick().AddListener([this] { OnClick(); }, owner);
}

void GameUI_EuipmentGroup::EquipmentItem::OnClick() {
    if (_euipmentGroup) _euipmentGroup->OnItemClick(*this);
}

uint32_t GameUI_EuipmentGroup::EquipmentItem::WeaponId() const { return Data ? Data->ID : 0; }

bool GameUI_EuipmentGroup::EquipmentItem::Usable() const { return Data && HasSkillState(Data->ID); }

void GameUI_EuipmentGroup::EquipmentItem::SetInteractable(bool on) {
    // A slot without a usable weapon never takes a tap.
    if (UIButton* button = Btn_Item.Get()) button->SetInteractable(on && Usable());
}

// Swaps the frame on the button's own object, not the weapon icon. Without an atlas nothing
// changes, so the look has to be reset before the group drops its atlas.
void GameUI_EuipmentGroup::EquipmentItem::SetAimedLook(bool aimed) {
    ScreenAtlas* atlas = _euipmentGroup ? _euipmentGroup->UIAtlas() : nullptr;
    if (!atlas) return;
    if (UIButton* button = Btn_Item.Get()) {
        if (auto* image = button->GetGameObject()->GetComponent<engine::Image>())
            ScreenAtlas::SetImage(image, atlas->Sprite(aimed ? kSlotAimedSprite : kSlotSprite));
    }
}

void GameUI_EuipmentGroup::EquipmentItem::Show(uint32_t id) {
    SetAimedLook(false);
    IsUsing = false;
    // Id 0 skips the table. An id without a row gives null too, so after the warning that slot is
    // treated as empty.
    Data = id ? Config::ConfigManger::Instance().GetData<Config::EquipData>(id) : nullptr;
    if (id && !Data) MDebug::LogWarning("GameUI: no EquipData row for the equipped weapon " + std::to_string(id));
    engine::Image* icon = Img_Icon.Get();
    engine::Text* num = Txt_Num.Get();
    if (!Data) {
        if (icon) icon->SetEnabled(false);
        if (num) num->SetText("");
        SetInteractable(false);
        return;
    }
    const bool gray = !Usable();
    if (icon) {
        ScreenAtlas* atlas = _euipmentGroup ? _euipmentGroup->UIAtlas() : nullptr;
        ScreenAtlas::SetImage(icon, atlas ? atlas->Sprite(Data->Icon) : nullptr);
        // Null is assigned on purpose for a usable weapon: it removes the grey material left by an
        // earlier weapon in the same slot.
        icon->material = gray ? CommonFunction::MAT_GRAY() : nullptr;
    }
    // The cast gives null for a missing label or a plain Text, and the greying is then skipped.
    if (auto* text = dynamic_cast<UIText*>(num)) text->SetGray(gray);
    if (gray) SetInteractable(false);
    RefreshCount(Data->ID);
    // The message reaches every slot that holds a weapon, whichever weapon changed; RefreshCount
    // does the filtering by id.
    MessageCenter::AddListener(MessageID::UI_WEAPON_DURABILITY_CHANGE,
                               Callback<uint32_t>(this, "RefreshCount", [this](uint32_t w) { RefreshCount(w); }).Under(_durabilityLife.Life()));
}

void GameUI_EuipmentGroup::EquipmentItem::Forget() {
    _durabilityLife.Release();
    Data = nullptr;
    IsUsing = false;
}

void GameUI_EuipmentGroup::EquipmentItem::RefreshCount(uint32_t id) {
    // With weapon 101 in the slot, a message for 102 stops here and the label keeps its text.
    if (!Data || Data->ID != id) return;
    if (engine::Text* num = Txt_Num.Get()) num->SetText(WeaponDurability::Text(*Data));
}

// ---- the bar

void GameUI_EuipmentGroup::Build(engine::GameObject* equipment, const std::string& screen, engine::LifetimeRef owner) {
    for (size_t i = 0; i < _equipmentItems.size(); ++i) {
        engine::GameObject* slot = equipment ? equipment->Find(kSlotNames[i]) : nullptr;
        if (!slot) MDebug::LogError(screen + ": no equipment slot Content/Equipment/" + kSlotNames[i]);
        _equipmentItems[i].Bind(slot, this, owner);
    }
}

void GameUI_EuipmentGroup::Show(ScreenAtlas* atlas) {
    _isDisable = false;
    _usingItem = nullptr;
    // Buttons start switched off. Filling a slot does not switch it on, so a usable weapon takes
    // taps only after OnActStateEquipment(true).
    SetAllInteractable(false);
    // Ends the listeners of an earlier Show before a new lifetime is taken, so showing twice does
    // not handle a message twice.
    _shownLife.Release();
    const engine::LifetimeRef life = _shownLife.Life();
    MessageCenter::AddListener(MessageID::UI_GAME_PLAYER_ACTSTATE_EQUIPMENT,
                               Callback<bool>(this, "OnActStateEquipment", [this](bool on) { OnActStateEquipment(on); }).Under(life));
    MessageCenter::AddListener(MessageID::BOARD_COMPLETE_USE_EQUIPMENT,
                               Callback<uint32_t>(this, "OnCompleteUseEquipment", [this](uint32_t id) { OnCompleteUseEquipment(id); }).Under(life));
    MessageCenter::AddListener(MessageID::BOARD_USE_EQUIPMENT_DISABLECANCEL,
                               Callback<>(this, "OnDisableCancel", [this] { OnDisableCancel(); }).Under(life));
    // Must come before the slots are filled, because they fetch their frame and icon sprites
    // through UIAtlas().
    _uiAtlas = atlas;
    PlayerData* player = PlayerData::Instance();
    for (size_t i = 0; i < _equipmentItems.size(); ++i) {
        uint32_t id = 0;
        // A list shorter than three leaves the rest at 0: with two weapons, the third slot is
        // shown empty.
        if (player && i < player->CurUsedWeapon().size()) id = player->CurUsedWeapon()[i];
        _equipmentItems[i].Show(id);
    }
}

void GameUI_EuipmentGroup::Close() {
    if (_isDisable) return;
    _shownLife.Release();
    for (EquipmentItem& item : _equipmentItems) {
        // Done while _uiAtlas is still set; after it is cleared the aimed frame would stay on the
        // slot. An aim that is dropped here sends no cancel message.
        item.SetAimedLook(false);
        item.Forget();
    }
    _usingItem = nullptr;
    _uiAtlas = nullptr;
}

void GameUI_EuipmentGroup::Disable() {
    // Close has to run before the flag is set, since it returns at once on a disabled bar and
    // would leave the listeners on.
    Close();
    for (EquipmentItem& item : _equipmentItems) {
        if (UIButton* button = item.Btn_Item.Get()) button->SetInteractable(false);
    }
    _isDisable = true;
}

void GameUI_EuipmentGroup::SetAllInteractable(bool on) {
    for (EquipmentItem& item : _equipmentItems) item.SetInteractable(on);
}

void GameUI_EuipmentGroup::OnItemClick(EquipmentItem& item) {
    // A switched-off bar, an empty slot and a weapon without a skill send nothing.
    if (_isDisable || !item.Usable()) return;
    if (item.IsUsing) Cancel(item);
    else Use(item);
}

void GameUI_EuipmentGroup::Use(EquipmentItem& item) {
    // The earlier aim ends before the durability check. With 101 aimed, a tap on 102 sends the
    // cancel for 101 and then the use of 102; if 102 is at 0, only the cancel goes out.
    if (_usingItem && _usingItem != &item) Cancel(*_usingItem);
    PlayerData* player = PlayerData::Instance();
    const uint32_t id = item.WeaponId();
    if (!player || player->GetWeaponDurability(id) <= 0) return;
    // The aim is recorded before the message goes out, so a listener that asks for UsingItem()
    // finds this slot.
    _usingItem = &item;
    item.IsUsing = true;
    item.SetAimedLook(true);
    MessageCenter::SendMessage(MessageID::BOARD_USE_EQUIPMENT, id);
}

void GameUI_EuipmentGroup::Cancel(EquipmentItem& item) {
    if (_usingItem != &item) {
        MDebug::LogError(kCancelUnusedError);
        return;
    }
    item.SetAimedLook(false);
    item.IsUsing = false;
    SetAllInteractable(true);
    // Cleared before sending, because OnActStateEquipment ignores its message while a slot is
    // aimed. The id can still be read, as the slot keeps its Data.
    _usingItem = nullptr;
    MessageCenter::SendMessage(MessageID::BOARD_CANCEL_USE_EQUIPMENT, item.WeaponId());
}

void GameUI_EuipmentGroup::OnActStateEquipment(bool on) {
    // While a weapon is aimed the buttons stay as they are, so an "off" message cannot block the
    // second tap that puts it back.
    if (_usingItem) return;
    SetAllInteractable(on);
}

void GameUI_EuipmentGroup::OnCompleteUseEquipment(uint32_t id) {
    if (!_usingItem) return;
    const uint32_t aimed = _usingItem->WeaponId();
    // A wrong id is logged and the aim is kept, so a later message with the right id can still
    // finish it.
    if (id != aimed) {
        MDebug::LogError(std::string(kCompleteMismatchError) + std::to_string(aimed) + " " + std::to_string(id));
        return;
    }
    _usingItem->SetAimedLook(false);
    _usingItem->IsUsing = false;
    // Only the used slot is switched off; the next act-state message can switch it on again.
    if (UIButton* button = _usingItem->Btn_Item.Get()) button->SetInteractable(false);
    _usingItem = nullptr;
}

// Blocks the taps but keeps _usingItem, so the aimed weapon can no longer be put back by a tap
// while OnCompleteUseEquipment can still match it.
void GameUI_EuipmentGroup::OnDisableCancel() {
    for (EquipmentItem& item : _equipmentItems) {
        if (UIButton* button = item.Btn_Item.Get()) button->SetInteractable(false);
    }
}
