// Configuration loaders: any text as any table, as the range asset or as the tuning values must
// load or fail with a ConfigLoadError, never crash. The first byte picks the table.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "Config/ConfigManger.h"
#include "Config/CurveData.h"
#include "Config/RangeData.h"
#include "engine/system/Log.h"

namespace {

const char* const kTables[] = {"BlockData", "BuildingData", "ChapterData", "ChestData", "ConstStringData", "EquipData",
                               "LanguageData", "MonsterData", "SourceData", "TaskDailyData", "TestConfigData"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogSilence quiet;  // counts and drops: a capture would keep every line of the run
    if (size < 1) return 0;
    const std::string table = kTables[data[0] % std::size(kTables)];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        Config::ConfigManger::Instance().Initialize([&](const std::string& name) -> std::optional<std::string> {
            if (name == "Config/" + table) return text;
            return std::nullopt;
        });
    } catch (const Config::ConfigLoadError&) {
    }
    Config::ConfigManger::Instance().Clear();
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> errors;
    (void)GameLogic::RangeData::Parse(doc, &errors);
    (void)CurveData::Parse(doc, &errors);
    return 0;
}
