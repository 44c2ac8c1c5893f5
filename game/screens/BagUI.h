#pragma once
// The bag: the player's materials (counts above 0, by the materials' sort order) and the five
// equipment slots. A tap on a filled slot opens its details (name, description, durability,
// repair costs, repair by one, video refill); a second tap on the same slot closes them. A tap on
// an empty weapon slot goes to the smithy, closing the bag and, unless the bag was opened from
// the main menu, the smithy or nothing, its opener too. A tap on the empty armour or medicine slot
// only closes the bag (so a menu screen always stays shown).
//
// Arguments: [string openFromUI], optional; absent gives "". Listeners added while shown live
// under ShownLife(), released at the close.
#include <string>
#include <vector>

#include "Config/ConfigRecords.h"
#include "engine/core/Ref.h"
#include "screens/BagUIBase.h"
#include "screens/ScreenAtlas.h"

namespace Config {
class EquipData;
class SourceData;
}  // namespace Config
class SourceItem;

class BagUI : public BagUIBase {
public:
    static constexpr const char* NAME = "BagUI";
    static constexpr const char* kDetailsState = "details_state";

    // The screen that opened the bag ("" when none).
    static inline std::string openFromUI;

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    void OnChooseEquip(const Config::EquipData* item);
    void OnClickSlot(BagEquipItem* slot);
    void BtnEvnt_BGMask();
    void BtnEvnt_BtnAdd();
    // What a watched refill video pays: the chosen weapon's durability to its maximum; nothing
    // when no item is chosen any more.
    void BtnEvnt_ADReplenish();

    // Read access for tests and tools.
    const Config::EquipData* CurChooseEquip() const { return curChooseEquip; }
    const std::vector<engine::Ref<SourceItem>>& SourceItems() const { return allSourceItem; }
    const std::vector<engine::Ref<SourceItem>>& DetailSourceItems() const { return allDetailSourceItem; }
    const std::vector<engine::Ref<BagEquipItem>>& EquipItems() const { return AllEquipItem; }

private:
    void UpdateSource();
    void UpdateEquip();
    void UpdateDurability();
    void SetDetails(bool open);
    void UpdateDetails();
    void UpdateMarks();
    void PlaceGuideMarker();

    std::vector<const Config::SourceData*> allSourceData;
    std::vector<engine::Ref<SourceItem>> allSourceItem;
    std::vector<engine::Ref<BagEquipItem>> AllEquipItem;
    const Config::EquipData* curChooseEquip = nullptr;
    const std::vector<ResDrop>* curShowDetailsSourceList = nullptr;
    std::vector<ResDrop> shownCosts_;
    std::vector<engine::Ref<SourceItem>> allDetailSourceItem;
    ScreenAtlas uiAtlas{NAME};
};
