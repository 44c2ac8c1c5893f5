#pragma once
// The base of every configuration table: rows keyed by id, kept in file order.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Config/Internal/ConfigDataBase.h"

namespace Config::Internal {

template <typename T = void>
class ConfigBase;

// Any table. `ConfigBase<>` is the abstract base; `ConfigBase<Row>` holds the rows of one type.
template <>
class ConfigBase<void> {
public:
    virtual ~ConfigBase() = default;
    // Every row's DeserializeMember, in table order. Throws ConfigLoadError.
    virtual void DeserializeDataMember() = 0;
    // Reads the rows of a table document ({"m_Datas": [row, ...]}). `tableName` names the table in
    // errors. Throws ConfigLoadError.
    virtual void ReadRows(const nlohmann::json& document, const std::string& tableName) = 0;
    // Row keys that the rows carry but no field reads (found while reading; for the content check).
    const std::vector<std::string>& UnknownFields() const { return unknownFields_; }
    // Keys met again after their first row (those rows were left out).
    const std::vector<uint32_t>& DuplicateKeys() const { return duplicateKeys_; }
    const std::string& TableName() const { return tableName_; }

protected:
    std::string tableName_;
    std::vector<std::string> unknownFields_;
    std::vector<uint32_t> duplicateKeys_;
};

// Parses one table document's row array (shared by every row type).
void ForEachRowObject(const nlohmann::json& document, const std::string& tableName,
                      const std::function<void(const nlohmann::json& row, size_t entry)>& visit);
// Names the unread keys of a row, as "row <id>: <key>".
void CollectUnknownFields(const nlohmann::json& row, uint32_t id, const RowReader& reader, std::vector<std::string>& out);
// "<table>: row <id>, field <field>: <what>"
std::string FieldErrorText(const std::string& table, std::optional<uint32_t> id, size_t entry,
                           const std::string& field, const std::string& what);

template <typename T>
class ConfigBase : public ConfigBase<> {
public:
    // Keeps the first row of a key; a null row is ignored.
    void AddData(std::unique_ptr<T> row) {
        if (!row) return;
        const uint32_t key = row->Key();
        if (m_Datas.count(key) != 0) return;
        m_Datas.emplace(key, row.get());
        rows_.push_back(std::move(row));
        list_.reset();
    }

    const T* GetData(uint32_t key) const {
        auto it = m_Datas.find(key);
        return it == m_Datas.end() ? nullptr : it->second;
    }

    // All rows in table order. The list is the table's own and stays valid while the table lives.
    const std::vector<const T*>& GetDataList() const {
        if (!list_) {
            list_.emplace();
            list_->reserve(rows_.size());
            for (const auto& row : rows_) list_->push_back(row.get());
        }
        return *list_;
    }

    void DeserializeDataMember() override {
        for (auto& row : rows_) {
            try {
                row->DeserializeMember();
            } catch (const ConfigFieldError& e) {
                throw ConfigLoadError(FieldErrorText(tableName_, row->Key(), 0, e.Field(), e.what()));
            }
        }
    }

    void ReadRows(const nlohmann::json& document, const std::string& tableName) override {
        tableName_ = tableName;
        ForEachRowObject(document, tableName, [this](const nlohmann::json& object, size_t entry) {
            auto row = std::make_unique<T>();
            RowReader reader(object);
            try {
                row->Read(reader);
            } catch (const ConfigFieldError& e) {
                std::optional<uint32_t> id;
                if (e.Field() != "ID") id = row->Key();
                throw ConfigLoadError(FieldErrorText(tableName_, id, entry, e.Field(), e.what()));
            }
            CollectUnknownFields(object, row->Key(), reader, unknownFields_);
            if (m_Datas.count(row->Key()) != 0) duplicateKeys_.push_back(row->Key());
            AddData(std::move(row));
        });
    }

    size_t Count() const { return rows_.size(); }

private:
    std::unordered_map<uint32_t, T*> m_Datas;
    std::vector<std::unique_ptr<T>> rows_;
    mutable std::optional<std::vector<const T*>> list_;
};

}  // namespace Config::Internal
