#pragma once
// Ore and obstacle blocks of the board.
#include <optional>
#include <string>
#include <vector>

#include "Config/ConfigRecords.h"
#include "Config/Internal/ConfigBase.h"
#include "Config/SourceData.h"

namespace Config {

class BlockData : public Internal::ConfigDataBase {
public:
    uint32_t ID = 0;
    std::string Name;
    std::string Icon;
    int32_t Hp = 0;          // hits the block takes
    int32_t Type = 0;        // material kind, an ESourceType value
    std::string PrefabName;  // scene object (monster path template)
    std::string BrokenEff;
    std::string BrokenSound;
    std::string DropSource;  // "id,percent;id,percent"

    std::optional<std::vector<MonsterDrop>> DropList;  // none for an empty cell
    ESourceType BlockType = ESourceType::None;

    static constexpr const char* kTableName = "BlockData";
    uint32_t Key() const override { return ID; }
    void Read(Internal::RowReader& r) override;
    void DeserializeMember() override;
};

class BlockDataConfig : public Internal::ConfigBase<BlockData> {};

}  // namespace Config
