/*
 * Reads typed fields out of JSON rows and reports what does not fit. ForEachRowObject checks the
 * document's shape and hands over each row, whose Read then pulls its fields through a RowReader.
 * The reader remembers the names it was asked for, and CollectUnknownFields compares them with the
 * row's keys afterwards. Errors leave as exceptions that name the field, and FieldErrorText adds
 * the table and row.
 */
#include "Config/Internal/ConfigBase.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Config::Internal {

// The name is recorded before the lookup, so a field that is absent or null still counts as read.
// Both cases return null, and the Field overloads then leave the row's default in place.
const nlohmann::json* RowReader::Find(const char* name) {
    read_.insert(name);
    auto it = row_.find(name);
    if (it == row_.end() || it->is_null()) return nullptr;
    return &*it;
}

// A negative number, a fraction or 4294967296 falls through to the throw instead of being wrapped
// or cut to fit.
void RowReader::Field(const char* name, uint32_t& out) {
    const auto* v = Find(name);
    if (!v) return;
    if (v->is_number_unsigned()) {
        const auto n = v->get<uint64_t>();
        if (n <= std::numeric_limits<uint32_t>::max()) {
            out = static_cast<uint32_t>(n);
            return;
        }
    }
    throw ConfigFieldError(name, "expected an unsigned 32-bit number, found " + v->dump());
}

// The JSON library stores parsed non-negative integers as unsigned and negative ones as signed,
// hence two branches. is_number_integer is true for both kinds, so the unsigned test comes first.
// 2147483648 enters the first branch, exceeds the maximum and reaches the throw; 5.0 is a float
// and enters neither.
void RowReader::Field(const char* name, int32_t& out) {
    const auto* v = Find(name);
    if (!v) return;
    if (v->is_number_unsigned()) {
        if (v->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            out = static_cast<int32_t>(v->get<uint64_t>());
            return;
        }
    } else if (v->is_number_integer()) {
        const auto n = v->get<int64_t>();
        if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()) {
            out = static_cast<int32_t>(n);
            return;
        }
    }
    throw ConfigFieldError(name, "expected a signed 32-bit number, found " + v->dump());
}

void RowReader::Field(const char* name, std::string& out) {
    const auto* v = Find(name);
    if (!v) return;
    if (v->is_string()) {
        out = v->get<std::string>();
        return;
    }
    throw ConfigFieldError(name, "expected a text, found " + v->dump());
}

void ForEachRowObject(const nlohmann::json& document, const std::string& tableName,
                      const std::function<void(const nlohmann::json& row, size_t entry)>& visit) {
    // The order matters: operator[] on a const object requires the key to exist, so contains has
    // to be tested first.
    if (!document.is_object() || !document.contains("m_Datas") || !document["m_Datas"].is_array())
        throw ConfigLoadError(tableName + ": expected an object with the row list \"m_Datas\"");
    const auto& rows = document["m_Datas"];
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].is_object())
            throw ConfigLoadError(tableName + ": entry " + std::to_string(i + 1) + " of \"m_Datas\" is not a row object");
        // Entries are counted from 1 for the messages, so rows[0] is reported as entry 1.
        visit(rows[i], i + 1);
    }
}

// Call it after the row's Read; before that no names are recorded and every key would be listed as
// unknown.
void CollectUnknownFields(const nlohmann::json& row, uint32_t id, const RowReader& reader, std::vector<std::string>& out) {
    for (auto it = row.begin(); it != row.end(); ++it) {
        if (reader.FieldsRead().count(it.key()) == 0) out.push_back("row " + std::to_string(id) + ": " + it.key());
    }
}

std::string FieldErrorText(const std::string& table, std::optional<uint32_t> id, size_t entry,
                           const std::string& field, const std::string& what) {
    std::string text = table + ": ";
    // Without an id, as when the ID field itself failed to read, the position identifies the row
    // instead: "entry 3" in place of "row 101".
    if (id) text += "row " + std::to_string(*id);
    else text += "entry " + std::to_string(entry);
    return text + ", field " + field + ": " + what;
}

}  // namespace Config::Internal
