#pragma once
// Chapters of the level map.
#include <string>

#include "Config/Internal/ConfigBase.h"

namespace Config {

class ChapterData : public Internal::ConfigDataBase {
public:
    uint32_t ID = 0;
    std::string Name;
    std::string Icon;     // chapter button sprite
    std::string BGModel;  // chapter background (screen-item path template)
    int32_t StartID = 0;  // first level id of the chapter
    int32_t EndID = 0;    // last level id

    static constexpr const char* kTableName = "ChapterData";
    uint32_t Key() const override { return ID; }
    void Read(Internal::RowReader& r) override;
};

class ChapterDataConfig : public Internal::ConfigBase<ChapterData> {};

}  // namespace Config
