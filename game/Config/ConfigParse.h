#pragma once
// Text helpers for configuration cells. An empty cell is "0", the empty text or no text; lists in
// cells use ";" between entries and "," between numbers.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Config {

// A cell that cannot be read. Thrown by the strict helpers; the table loader adds the table, the
// row and the field to the message and stops the load.
class ConfigCellError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConfigParse {
public:
    // True for an empty cell: the empty text or "0".
    static bool StringIsNull(std::string_view text);
    // Each two-character escape backslash-n, then each "/n", becomes a line break.
    static std::string ReplaceNewLineSymbol(std::string text);
    // A text that begins with a double quote loses its first and last characters.
    static std::string DelQuotationMarks(std::string text);
    // Nothing for an empty cell; else the parts between separators, the last part dropped when it
    // is empty (only that one).
    static std::optional<std::vector<std::string>> ToStringList(std::string_view text, char separator);
    // The non-empty parts as signed (unsigned) 32-bit decimal numbers; an empty cell gives an empty
    // list. A part that is not such a number throws ConfigCellError.
    static std::vector<int32_t> ToIntList(std::string_view text, char separator);
    static std::vector<uint32_t> ToUintList(std::string_view text, char separator);

    // Strict decimal parsing (surrounding blanks and a leading sign allowed); nothing when the text
    // is not a number of that type.
    static std::optional<int32_t> TryParseInt(std::string_view text);
    static std::optional<uint32_t> TryParseUint(std::string_view text);
};

}  // namespace Config
