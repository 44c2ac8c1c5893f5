#pragma once
// The in-level equipment bar: three weapon slots ("Equipment1".."Equipment3" under
// "Content/Equipment") showing the equipped weapons with their durability "{now}/{max}". A tap
// aims the slot's weapon ("BOARD_USE_EQUIPMENT", sprite "t_jinengkuang_b"), a second tap puts it
// back ("BOARD_CANCEL_USE_EQUIPMENT"); tapping another weapon while one is aimed puts the first
// back, then aims the second. A weapon at 0 durability is not aimed.
//
// Only the peach sword, the treasured sword and the shovel have an in-level skill: a slot with
// any other weapon shows its icon and count greyed, is never interactable and sends nothing.
//
// While shown (and not switched off) the bar hears "UI_GAME_PLAYER_ACTSTATE_EQUIPMENT",
// "BOARD_COMPLETE_USE_EQUIPMENT" and "BOARD_USE_EQUIPMENT_DISABLECANCEL"; each slot with a weapon
// hears "UI_WEAPON_DURABILITY_CHANGE". On level 1 the bar is switched off for the whole level.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace Config {
class EquipData;
}
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class ScreenAtlas;
class UIButton;

class GameUI_EuipmentGroup {
public:
    static constexpr const char* kSlotSprite = "t_jinengkuang";
    static constexpr const char* kSlotAimedSprite = "t_jinengkuang_b";
    static constexpr const char* kCancelUnusedError = "不能取消未使用道具";
    static constexpr const char* kCompleteMismatchError = "道具使用完成，但是ID和正在使用的ID对不上: ";

    // The weapons the player's sub-turn has a skill state for.
    static bool HasSkillState(uint32_t weaponId);

    class EquipmentItem {
    public:
        const Config::EquipData* Data = nullptr;  // the weapon in the slot, or none
        bool IsUsing = false;
        engine::Ref<UIButton> Btn_Item;
        engine::Ref<engine::Image> Img_Icon;  // child "icon"
        engine::Ref<engine::Text> Txt_Num;    // child "num"

        // Binds the slot's children and its tap (which runs while `owner` lives).
        void Bind(engine::GameObject* slot, GameUI_EuipmentGroup* group, engine::LifetimeRef owner);
        // Shows weapon `id` (0: none).
        void Show(uint32_t id);
        // Forgets the weapon and stops hearing its durability.
        void Forget();
        // "{now}/{max}" when `id` is the slot's weapon.
        void RefreshCount(uint32_t id);
        void SetAimedLook(bool aimed);
        // Holds a weapon with an in-level skill.
        bool Usable() const;
        void SetInteractable(bool on);
        uint32_t WeaponId() const;

    private:
        void OnClick();
        GameUI_EuipmentGroup* _euipmentGroup = nullptr;
        engine::Lifetime _durabilityLife;
    };

    GameUI_EuipmentGroup() = default;
    GameUI_EuipmentGroup(const GameUI_EuipmentGroup&) = delete;
    GameUI_EuipmentGroup& operator=(const GameUI_EuipmentGroup&) = delete;

    // Builds the slots from the children of `equipment`; missing children are logged. The taps
    // run while `owner` (the screen) lives.
    void Build(engine::GameObject* equipment, const std::string& screen, engine::LifetimeRef owner);
    // Shows the player's equipped weapons with the screen's atlas.
    void Show(ScreenAtlas* atlas);
    // Listeners off, weapons forgotten; nothing when switched off.
    void Close();
    // Level 1: closed, every slot non-interactable, and kept so until the next Show.
    void Disable();

    EquipmentItem& Item(int index) { return _equipmentItems[static_cast<size_t>(index)]; }
    const EquipmentItem& Item(int index) const { return _equipmentItems[static_cast<size_t>(index)]; }
    EquipmentItem* UsingItem() const { return _usingItem; }
    bool IsDisable() const { return _isDisable; }
    ScreenAtlas* UIAtlas() const { return _uiAtlas; }

    // A tap on the slot (what its button does).
    void OnItemClick(EquipmentItem& item);
    // Aims the slot's weapon (another aimed one is put back first); nothing at 0 durability.
    void Use(EquipmentItem& item);
    // Puts the aimed slot's weapon back; any other slot logs "不能取消未使用道具".
    void Cancel(EquipmentItem& item);

private:
    void SetAllInteractable(bool on);
    void OnActStateEquipment(bool on);
    void OnCompleteUseEquipment(uint32_t id);
    void OnDisableCancel();

    std::array<EquipmentItem, 3> _equipmentItems;
    ScreenAtlas* _uiAtlas = nullptr;
    EquipmentItem* _usingItem = nullptr;
    bool _isDisable = false;
    engine::Lifetime _shownLife;  // the bar's listeners while shown
};
