#pragma once
// The base of every configuration row, and the reader that fills a row's stored fields from its
// JSON object.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Config {

// A table that cannot be loaded. The message names the table, the row and the field.
class ConfigLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Internal {

// Reads the stored fields of one row. An absent or null field keeps its default (0 or the empty
// text); a field of the wrong JSON type or out of range throws ConfigFieldError.
class RowReader {
public:
    explicit RowReader(const nlohmann::json& row) : row_(row) {}
    void Field(const char* name, uint32_t& out);
    void Field(const char* name, int32_t& out);
    void Field(const char* name, std::string& out);
    // Names of the fields read so far (the content check compares them with the row's keys).
    const std::set<std::string, std::less<>>& FieldsRead() const { return read_; }

private:
    const nlohmann::json* Find(const char* name);
    const nlohmann::json& row_;
    std::set<std::string, std::less<>> read_;
};

// A stored field that has the wrong type, or a computed field whose cell cannot be read.
class ConfigFieldError : public std::runtime_error {
public:
    ConfigFieldError(std::string field, const std::string& what) : std::runtime_error(what), field_(std::move(field)) {}
    const std::string& Field() const { return field_; }

private:
    std::string field_;
};

// A table number as an enum value. Every table enum runs from 0 to its last value without gaps; a
// number outside that throws ConfigFieldError naming the field (the loader adds the table and the
// row), so no value a switch does not expect ever reaches the game.
template <class E>
E EnumField(const char* field, int32_t value, E last) {
    static_assert(std::is_enum_v<E>);
    const auto top = static_cast<int32_t>(last);
    if (value < 0 || value > top)
        throw ConfigFieldError(field, "expected a number from 0 to " + std::to_string(top) + ", found " + std::to_string(value));
    return static_cast<E>(value);
}

class ConfigDataBase {
public:
    virtual ~ConfigDataBase() = default;
    virtual uint32_t Key() const { return 0; }
    // Fills the computed fields from the stored ones; may throw ConfigFieldError.
    virtual void DeserializeMember() {}
    // Reads the stored fields.
    virtual void Read(RowReader& reader) = 0;
};

}  // namespace Internal
}  // namespace Config
