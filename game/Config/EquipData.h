#pragma once
// Weapons and other equipment.
#include <string>
#include <vector>

#include "Config/ConfigRecords.h"
#include "Config/Internal/ConfigBase.h"

enum class EEquipType : int32_t { None = 0, Sword = 1, Shield = 2, Bow = 3, Armor = 4, Medicine = 5 };

namespace Config {

class EquipData : public Internal::ConfigDataBase {
public:
    uint32_t ID = 0;
    std::string Name;
    std::string Icon;
    std::string ShowEffect;   // model shown in the smithy
    uint32_t DesID = 0;       // LanguageData id of the description
    uint32_t FightDesID = 0;  // LanguageData id of the in-level hint
    int32_t Type = 0;         // an EEquipType value
    std::string HeroSkin;
    std::string AttackStartAnim;
    std::string AttackAnim;
    std::string AttackEndAnim;
    int32_t UnlockLevelFinish = 0;  // level whose pass unlocks it; 0 or less: unlocked
    int32_t UnlockBuildLv = 0;      // number in the smithy's lock text; below 0: no such line
    int32_t Durability = 0;
    int32_t AutoRecover = 0;  // 1 = refilled at start-up and after every level
    uint32_t CreateID_1 = 0, CreateID_2 = 0, CreateID_3 = 0, CreateID_4 = 0;
    int32_t CreateNum_1 = 0, CreateNum_2 = 0, CreateNum_3 = 0, CreateNum_4 = 0;
    uint32_t RepairID_1 = 0, RepairID_2 = 0, RepairID_3 = 0, RepairID_4 = 0;
    int32_t RepairNum_1 = 0, RepairNum_2 = 0, RepairNum_3 = 0, RepairNum_4 = 0;

    EEquipType EquipType = EEquipType::None;
    std::vector<ResDrop> CreateList;  // the four create slots in order, id 0 left out
    std::vector<ResDrop> RepairList;

    static constexpr const char* kTableName = "EquipData";
    uint32_t Key() const override { return ID; }
    void Read(Internal::RowReader& r) override;
    void DeserializeMember() override;
};

class EquipDataConfig : public Internal::ConfigBase<EquipData> {
public:
    // Rows whose Type equals type, in table order.
    std::vector<const EquipData*> GetDataByType(int32_t type) const;
    // Rows whose AutoRecover is 1, in table order.
    std::vector<const EquipData*> GetDatasAutoRecover() const;
};

}  // namespace Config
