#pragma once
// The smithy: forge weapons from materials, repair them, equip and unequip them. Three tabs list
// the weapons of the sword, shield and bow types; the selected weapon is shown large with its
// description or unlock condition, its costs and the buttons that apply to it. A forge short of at
// most two kinds and 1..20 units in all may be topped up by a rewarded video (free during the
// weapon guide for the guide weapon). Opened with no arguments; the selection and the tab survive
// to the next showing.
//
// Listeners and timers added while shown live under ShownLife(), released at the close.
#include <memory>
#include <vector>

#include "Config/ConfigRecords.h"
#include "Config/EquipData.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "screens/ScreenAtlas.h"
#include "screens/SmithyUIBase.h"

class SourceItem;
class WeaponItem;

class SmithyUI : public SmithyUIBase {
public:
    static constexpr const char* NAME = "SmithyUI";
    static constexpr float time_OpenWeaponEff = 2.0f;  // s: forge to the refreshed view
    static constexpr float time_CreatEff = 3.0f;       // s: forge to the effect hidden
    static constexpr engine::Vector3 WordPos_True{0, 47, 0};
    static constexpr engine::Vector3 WordPos_False{0, 38, 0};

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    // Rebuilds the list and the shown choice (nothing sends a message for it).
    void onUpdateWeaponRedPoint(uint32_t weaponId);

    // The buttons' actions (the video ones are what a watched video pays).
    void BtnEvnt_Create();
    void BtnEvnt_Replenish();
    void BtnEvnt_Use();
    void BtnEvnt_Unload();
    void BtnEvnt_ADReplenish();
    void BtnEvnt_ADAddSource();
    void BtnEvnt_FreeAddSource();
    void BtnEvnt_Close();
    void BtnEvnt_Bag();
    void OnChooseWeapon(const Config::EquipData* row);

    // Read access for tests and tools.
    EEquipType CurTogEquipType = EEquipType::Sword;
    const Config::EquipData* CurChooseWeapon() const { return curChooseWeapon; }
    const std::vector<engine::Ref<WeaponItem>>& WeaponItems() const { return weaponItemList; }
    const std::vector<engine::Ref<SourceItem>>& SourceItems() const { return sourceItemList; }
    engine::GameObject* CurWeaponModel() const { return curWeaponModel.Get(); }
    // Whether the last cost check offered the video top-up (the ad button's state asked for).
    bool AddSourceOffered() const { return addSourceOffered_; }

private:
    void OnToggle(int tab, bool on);
    // Tab label n (1..3): on, scale 1 at WordPos_True; off, scale 0.9 at WordPos_False.
    void PlaceTabWord(int tab, bool on);
    void UpdateWeaponList();
    void UpdateAllItems();
    void UpdateChooseMarks();
    void UpdateShowChoose();
    void UpdateSourceList(bool owned, bool unlocked);
    void ShowSourceNum();
    void AddMissingSource();
    void ReleaseModel();
    void OnSourceChange();
    void OnWeaponHasChange(uint32_t id);
    void OnWeaponUseChange(uint32_t id);

    std::vector<const Config::EquipData*> datalistSword, datalistShield, datalistBow;
    const std::vector<const Config::EquipData*>* curShowList = nullptr;
    std::vector<engine::Ref<WeaponItem>> weaponItemList;
    std::vector<engine::Ref<SourceItem>> sourceItemList;
    const std::vector<ResDrop>* curShowSourceList = nullptr;
    std::vector<ResDrop> shownCosts_;  // the entries with a cell, cell by cell
    const Config::EquipData* curChooseWeapon = nullptr;
    engine::Ref<engine::GameObject> curWeaponModel;
    ScreenAtlas uiAtlas{NAME};
    bool addSourceOffered_ = false;
};
