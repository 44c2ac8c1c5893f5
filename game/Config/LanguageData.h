#pragma once
// Every text the player reads, by id.
#include <string>

#include "Config/Internal/ConfigBase.h"

namespace Config {

class LanguageData : public Internal::ConfigDataBase {
public:
    uint32_t ID = 0;
    std::string Content;  // newline escapes replaced at load

    static constexpr const char* kTableName = "LanguageData";
    uint32_t Key() const override { return ID; }
    void Read(Internal::RowReader& r) override;
    void DeserializeMember() override;
};

class LanguageDataConfig : public Internal::ConfigBase<LanguageData> {};

}  // namespace Config
