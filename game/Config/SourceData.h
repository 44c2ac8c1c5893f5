#pragma once
// Materials. A material's id is its ESourceType value; further ids may exist in the table.
#include <string>

#include "Config/Internal/ConfigBase.h"

enum class ESourceType : int32_t { None = 0, Diamond = 1, Stone = 2, Wood = 3, Meat = 4, Ice = 5, Seed = 6, SnakeTail = 7, IceCore = 8 };

namespace Config {

class SourceData : public Internal::ConfigDataBase {
public:
    uint32_t ID = 0;
    std::string Name;
    std::string Icon;
    std::string SceneObj;  // the material dropped on the board
    std::string FlyIcon;   // sprite flying to the counters
    std::string SoundTakeOff;
    std::string SoundLand;
    std::string SoundBeHit;
    std::string SoundFlyUI;
    std::string SoundFlyUIComplete;
    int32_t Sort = 0;  // display order in the bag

    static constexpr const char* kTableName = "SourceData";
    uint32_t Key() const override { return ID; }
    void Read(Internal::RowReader& r) override;
};

class SourceDataConfig : public Internal::ConfigBase<SourceData> {};

}  // namespace Config
