/*
 * Reads one configuration table in three ways, as a whole, by a single row and as a list, and
 * writes the outcome to the log.
 */
#include "developer/ConfigUseSample.h"

#include "Config/ConfigManger.h"
#include "Config/ConstStringData.h"
#include "framework/states/MDebug.h"

namespace Config {

void ConfigUseSample::Start() {
    ConfigManger& config = ConfigManger::Instance();
    const ConstStringDataConfig* table = config.GetConfig<ConstStringDataConfig>();
    const ConstStringData* row = config.GetData<ConstStringData>(1);
    const std::vector<const ConstStringData*>* rows = config.GetDataList<ConstStringData>();
    // Each lookup may return null; that is logged as missing, or as 0 rows for the list.
    MDebug::Log("config sample: ConstStringData " + std::string(table ? "loaded" : "missing") + ", row 1 " + (row ? "found" : "missing") +
                ", " + std::to_string(rows ? rows->size() : 0) + " rows");
}

}  // namespace Config
