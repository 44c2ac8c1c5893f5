#pragma once
// Bosses, elites and other enemies. The id is the monster kind times 100 plus the variant.
#include <optional>
#include <string>
#include <vector>

#include "Config/ConfigRecords.h"
#include "Config/Internal/ConfigBase.h"
#include "board/BoardEnums.h"

namespace Config {

class MonsterData : public Internal::ConfigDataBase {
public:
    uint32_t ID = 0;
    std::string Name;
    std::string ScriptName;  // unit class the boss factory builds
    std::string Icon;
    int32_t Hp = 0;
    int32_t Color = 0;  // an EUnitColor value
    std::string PrefabName;
    std::string AttackRangeName;
    std::string MoveRangeName;
    std::string SoundAngry;
    std::string SoundAttack;
    std::string SoundHurt;
    std::string SoundDie;
    std::string CustomParams;  // comma-separated, read by the unit class in its own order
    std::string DropSource;    // "id,percent;id,percent"

    EUnitColor UnitColor = EUnitColor::None;
    std::optional<std::vector<MonsterDrop>> DropList;  // none for an empty cell

    static constexpr const char* kTableName = "MonsterData";
    uint32_t Key() const override { return ID; }
    void Read(Internal::RowReader& r) override;
    void DeserializeMember() override;
};

class MonsterDataConfig : public Internal::ConfigBase<MonsterData> {};

}  // namespace Config
