#pragma once
// Chests: board unit, pavilion model, rewards and waiting time.
#include <optional>
#include <string>
#include <vector>

#include "Config/ConfigRecords.h"
#include "Config/Internal/ConfigBase.h"

namespace Config {

class ChestData : public Internal::ConfigDataBase {
public:
    uint32_t ID = 0;
    std::string Name;
    std::string Icon;
    std::string OpenBox;   // opened chest shown in the chest pavilion
    std::string SceneObj;  // chest dropped on the board
    int32_t HP = 0;
    std::string Award;     // "id,min,max;id,min,max"
    int32_t OpenTime = 0;  // minutes a queued chest waits

    std::optional<std::vector<ChestAward>> AwardList;  // none when the cell holds no entry

    static constexpr const char* kTableName = "ChestData";
    uint32_t Key() const override { return ID; }
    void Read(Internal::RowReader& r) override;
    // Numbers are read leniently (text that is not a number reads 0); a part with fewer than
    // three numbers makes the table unreadable.
    void DeserializeMember() override;
};

class ChestDataConfig : public Internal::ConfigBase<ChestData> {};

}  // namespace Config
