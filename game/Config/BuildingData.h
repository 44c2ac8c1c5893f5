/*
 * Declares the building row and its table class; kTableName leads the loader to the resource
 * "Config/BuildingData", and rows are keyed by ID.
 */
#pragma once
// Buildings (loaded; the game reads no field of them).
#include <string>

#include "Config/Internal/ConfigBase.h"

namespace Config {

class BuildingData : public Internal::ConfigDataBase {
public:
    uint32_t ID = 0;
    std::string Name;
    int32_t Level = 0;
    std::string Icon;
    int32_t UnlockLevel = 0;
    std::string UpgraderCondition;
    std::string UpgraderSource;
    std::string OnhookOutput;
    int32_t OnhookTime = 0;
    int32_t MaxWorker = 0;

    static constexpr const char* kTableName = "BuildingData";
    uint32_t Key() const override { return ID; }
    void Read(Internal::RowReader& r) override;
};

// A class of its own even without added members, because GetConfig finds a table by its class.
class BuildingDataConfig : public Internal::ConfigBase<BuildingData> {};

}  // namespace Config
