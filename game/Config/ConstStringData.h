#pragma once
// Texts read by developer test code.
#include <string>

#include "Config/Internal/ConfigBase.h"

namespace Config {

class ConstStringData : public Internal::ConfigDataBase {
public:
    uint32_t ID = 0;
    std::string Content;  // newline escapes replaced at load

    static constexpr const char* kTableName = "ConstStringData";
    uint32_t Key() const override { return ID; }
    void Read(Internal::RowReader& r) override;
    void DeserializeMember() override;
};

class ConstStringDataConfig : public Internal::ConfigBase<ConstStringData> {};

}  // namespace Config
