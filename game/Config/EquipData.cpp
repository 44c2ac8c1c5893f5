/*
 * Loads equipment rows and answers simple queries over them. Read copies the flat columns as they
 * stand, and DeserializeMember then derives the enum and the two material lists from them, so
 * those stay empty until it has run. The queries scan the table in order and return pointers to
 * rows that the table owns, so the results must not outlive it.
 */
#include "Config/EquipData.h"

namespace Config {

void EquipData::Read(Internal::RowReader& r) {
    r.Field("ID", ID);
    r.Field("Name", Name);
    r.Field("Icon", Icon);
    r.Field("ShowEffect", ShowEffect);
    r.Field("DesID", DesID);
    r.Field("FightDesID", FightDesID);
    r.Field("Type", Type);
    r.Field("HeroSkin", HeroSkin);
    r.Field("AttackStartAnim", AttackStartAnim);
    r.Field("AttackAnim", AttackAnim);
    r.Field("AttackEndAnim", AttackEndAnim);
    r.Field("UnlockLevelFinish", UnlockLevelFinish);
    r.Field("UnlockBuildLv", UnlockBuildLv);
    r.Field("Durability", Durability);
    r.Field("AutoRecover", AutoRecover);
    r.Field("CreateID_1", CreateID_1);
    r.Field("CreateID_2", CreateID_2);
    r.Field("CreateID_3", CreateID_3);
    r.Field("CreateID_4", CreateID_4);
    r.Field("CreateNum_1", CreateNum_1);
    r.Field("CreateNum_2", CreateNum_2);
    r.Field("CreateNum_3", CreateNum_3);
    r.Field("CreateNum_4", CreateNum_4);
    r.Field("RepairID_1", RepairID_1);
    r.Field("RepairID_2", RepairID_2);
    r.Field("RepairID_3", RepairID_3);
    r.Field("RepairID_4", RepairID_4);
    r.Field("RepairNum_1", RepairNum_1);
    r.Field("RepairNum_2", RepairNum_2);
    r.Field("RepairNum_3", RepairNum_3);
    r.Field("RepairNum_4", RepairNum_4);
}

void EquipData::DeserializeMember() {
    EquipType = Internal::EnumField("Type", Type, EEquipType::Medicine);
    // Packs the used slots together: ids 5, 0, 7, 0 give two entries, so a position in the list is
    // not a slot number. Only the id decides, and a slot with an id but a count of 0 is kept. The
    // result is assigned, not appended, so a repeated call doesn't double the lists.
    const auto build = [](std::initializer_list<ResDrop> slots) {
        std::vector<ResDrop> list;
        for (const auto& slot : slots)
            if (slot.SourceID != 0) list.push_back(slot);
        return list;
    };
    CreateList = build({{CreateID_1, CreateNum_1}, {CreateID_2, CreateNum_2}, {CreateID_3, CreateNum_3}, {CreateID_4, CreateNum_4}});
    RepairList = build({{RepairID_1, RepairNum_1}, {RepairID_2, RepairNum_2}, {RepairID_3, RepairNum_3}, {RepairID_4, RepairNum_4}});
}

// Compares the raw Type column, not EquipType, and returns an empty list when nothing matches.
std::vector<const EquipData*> EquipDataConfig::GetDataByType(int32_t type) const {
    std::vector<const EquipData*> out;
    for (const auto* row : GetDataList())
        if (row->Type == type) out.push_back(row);
    return out;
}

// Only exactly 1 counts; another nonzero value does not select the row.
std::vector<const EquipData*> EquipDataConfig::GetDatasAutoRecover() const {
    std::vector<const EquipData*> out;
    for (const auto* row : GetDataList())
        if (row->AutoRecover == 1) out.push_back(row);
    return out;
}

}  // namespace Config
