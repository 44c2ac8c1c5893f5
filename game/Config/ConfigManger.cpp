/*
 * Loads the configuration tables and keeps them by row type. Initialize clears the old state, then
 * hands each pair of row and table class to ConfigLoadTool, which fetches the text, parses it,
 * reads the rows and runs the step for derived members. Loaded tables go into _configMaps, while
 * order_ keeps their sequence for LoadedTables and GetConfig. A missing resource costs only its
 * own table, but a ConfigLoadError is logged and ends the whole load.
 */
#include "Config/ConfigManger.h"

#include <nlohmann/json.hpp>

#include "Config/BlockData.h"
#include "Config/BuildingData.h"
#include "Config/ChapterData.h"
#include "Config/ChestData.h"
#include "Config/ConstStringData.h"
#include "Config/EquipData.h"
#include "Config/LanguageData.h"
#include "Config/MonsterData.h"
#include "Config/SourceData.h"
#include "Config/TaskDailyData.h"
#include "Config/TestConfigData.h"
#include "engine/system/Log.h"

namespace Config {

std::unique_ptr<Internal::ConfigBase<>> ConfigLoadTool::LoadConfig(const std::string& rowTypeName,
                                                                   const std::function<std::unique_ptr<Internal::ConfigBase<>>()>& make,
                                                                   const TextSource& source) {
    const std::string resource = ResourceName(rowTypeName);
    auto text = source(resource);
    if (!text) return nullptr;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        // Rethrown as ConfigLoadError, the type Initialize catches, with the resource name added
        // to the parser's message.
        throw ConfigLoadError(resource + ": not a readable table (" + e.what() + ")");
    }
    auto table = make();
    table->ReadRows(document, resource);
    // Runs after ReadRows because derived members are built from the raw cells of the rows.
    table->DeserializeDataMember();
    return table;
}

void ConfigManger::Initialize() { Initialize(LoadBuiltinText); }

void ConfigManger::Initialize(const TextSource& source) {
    Clear();
    // One body serves all the pairs below. The two types of a pair must belong together, because
    // Table casts the stored pointer to ConfigBase of the row type without a check.
    auto load = [&]<typename TRow, typename TTable>() {
        auto table = ConfigLoadTool::LoadConfig<TRow, TTable>(source);
        if (!table) {
            engine::Log::Warning(std::string("Configuration table missing: ") + ConfigLoadTool::ResourceName(TRow::kTableName) +
                                 " (its rows are absent)");
            return;
        }
        _configMaps.emplace(typeid(TRow), std::move(table));
        // Added only for a table that is in the map: LoadedTables uses at(), which throws for an
        // unknown key.
        order_.emplace_back(typeid(TRow));
    };
    try {
        load.template operator()<BlockData, BlockDataConfig>();
        load.template operator()<BuildingData, BuildingDataConfig>();
        load.template operator()<ChapterData, ChapterDataConfig>();
        load.template operator()<ChestData, ChestDataConfig>();
        load.template operator()<ConstStringData, ConstStringDataConfig>();
        load.template operator()<EquipData, EquipDataConfig>();
        load.template operator()<LanguageData, LanguageDataConfig>();
        load.template operator()<MonsterData, MonsterDataConfig>();
        load.template operator()<SourceData, SourceDataConfig>();
        load.template operator()<TaskDailyData, TaskDailyDataConfig>();
        load.template operator()<TestConfigData, TestConfigDataConfig>();
    } catch (const ConfigLoadError& e) {
        engine::Log::Error(e.what());
        throw;
    }
}

std::vector<const Internal::ConfigBase<>*> ConfigManger::LoadedTables() const {
    std::vector<const Internal::ConfigBase<>*> out;
    for (const auto& key : order_) out.push_back(_configMaps.at(key).get());
    return out;
}

void ConfigManger::Clear() {
    _configMaps.clear();
    // This map holds plain pointers to tables owned by _configMaps, so the two must be cleared
    // together. Table pointers handed out earlier end here as well.
    _configMaps0.clear();
    order_.clear();
}

}  // namespace Config
