#pragma once
// The configuration tables: loaded once at start-up, then rows are looked up by row type and id.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Config/BuiltinText.h"
#include "Config/Internal/ConfigBase.h"
#include "framework/states/Singleton.h"

namespace Config {

class ConfigConst {
public:
    // Resource name of a table; {0} is the row type's name without namespace.
    static constexpr const char* ConfigLoadPath = "Config/{0}";
};

class ConfigLoadTool {
public:
    // Loads the table of row type T from "Config/<T's name>": nothing when the resource is missing;
    // throws ConfigLoadError when it is malformed.
    template <typename TRow, typename TTable>
    static std::unique_ptr<Internal::ConfigBase<>> LoadConfig(const TextSource& source) {
        return LoadConfig(TRow::kTableName, [] { return std::unique_ptr<Internal::ConfigBase<>>(new TTable()); }, source);
    }
    static std::unique_ptr<Internal::ConfigBase<>> LoadConfig(const std::string& rowTypeName,
                                                              const std::function<std::unique_ptr<Internal::ConfigBase<>>()>& make,
                                                              const TextSource& source);
    // ConfigLoadPath with the row type's name: "Config/ChestData".
    static std::string ResourceName(const std::string& rowTypeName) { return "Config/" + rowTypeName; }
};

class ConfigManger : public Singleton<ConfigManger> {
public:
    // Loads every table from the built-in resources. A missing table is logged and left out; a
    // malformed one throws ConfigLoadError (start-up stops).
    void Initialize() override;
    // The same from another text source (tests, tools).
    void Initialize(const TextSource& source);

    // The row with that id, or nullptr when its table is not loaded or has no such row.
    template <typename T>
    const T* GetData(uint32_t id) const {
        const auto* table = Table<T>();
        return table ? table->GetData(id) : nullptr;
    }

    // All rows of the table in table order, or nullptr when the table is not loaded. The list is
    // the table's own.
    template <typename T>
    const std::vector<const T*>* GetDataList() const {
        const auto* table = Table<T>();
        return table ? &table->GetDataList() : nullptr;
    }

    // A table object by its table class, for its extra queries; nullptr when none is loaded.
    template <typename TTable>
    const TTable* GetConfig() {
        auto it = _configMaps0.find(typeid(TTable));
        if (it != _configMaps0.end()) return static_cast<const TTable*>(it->second);
        for (const auto& name : order_) {
            auto found = _configMaps.find(name);
            if (found == _configMaps.end()) continue;
            if (auto* table = dynamic_cast<const TTable*>(found->second.get())) {
                _configMaps0.emplace(typeid(TTable), table);
                return table;
            }
        }
        return nullptr;
    }

    // Every loaded table, in load order (the content check walks them).
    std::vector<const Internal::ConfigBase<>*> LoadedTables() const;

    void Clear();

private:
    template <typename T>
    const Internal::ConfigBase<T>* Table() const {
        auto it = _configMaps.find(typeid(T));
        return it == _configMaps.end() ? nullptr : static_cast<const Internal::ConfigBase<T>*>(it->second.get());
    }

    std::unordered_map<std::type_index, std::unique_ptr<Internal::ConfigBase<>>> _configMaps;  // row type -> table
    std::unordered_map<std::type_index, const Internal::ConfigBase<>*> _configMaps0;           // table type -> table
    std::vector<std::type_index> order_;
};

}  // namespace Config
