#pragma once
// The developer test table.
#include <string>

#include "Config/Internal/ConfigBase.h"

namespace Config {

class TestConfigData : public Internal::ConfigDataBase {
public:
    uint32_t ID = 0;
    std::string Name;
    std::string Content;  // newline escapes replaced at load

    static constexpr const char* kTableName = "TestConfigData";
    uint32_t Key() const override { return ID; }
    void Read(Internal::RowReader& r) override;
    void DeserializeMember() override;
};

class TestConfigDataConfig : public Internal::ConfigBase<TestConfigData> {};

}  // namespace Config
