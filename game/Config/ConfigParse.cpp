/*
 * Splits configuration cells into parts and converts them to numbers. The number lists cut the
 * text with ToStringList and pass each part to ParseDecimal, which also backs TryParseInt and
 * TryParseUint. The callers differ in how they take a bad number: the list functions throw
 * ConfigCellError, while the Try functions return nothing and leave the choice of a default to
 * their caller.
 */
#include "Config/ConfigParse.h"

#include <charconv>

namespace Config {

namespace {

// Narrows the view without copying, so the result is valid only as long as the caller's text.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern would match at start without moving it, and the loop below would never end.
    if (from.empty()) return;
    std::string out;
    out.reserve(text.size());
    size_t start = 0, pos;
    while ((pos = text.find(from, start)) != std::string::npos) {
        out.append(text, start, pos - start);
        out.append(to);
        // Continues behind the match in the source text, so inserted text is not searched again.
        start = pos + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

template <typename T>
std::optional<T> ParseDecimal(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A digit must follow the optional sign, so "+", "--5" and "+ 5" give nothing.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Refuses numbers beyond 64 bits and leftover characters, as in "12x" or "1.5".
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_signed_v<T>) {
        if (negative) {
            // The negative range reaches one further than the positive: "-2147483648" is accepted,
            // "2147483648" is not. The magnitude is widened to 64 bits before negation so that
            // this limit fits.
            if (magnitude > 2147483648ull) return std::nullopt;
            return static_cast<T>(-static_cast<int64_t>(magnitude));
        }
        if (magnitude > 2147483647ull) return std::nullopt;
        return static_cast<T>(magnitude);
    } else {
        // For unsigned types "-0" reads as 0, while "-1" gives nothing.
        if (negative && magnitude != 0) return std::nullopt;
        if (magnitude > 4294967295ull) return std::nullopt;
        return static_cast<T>(magnitude);
    }
}

template <typename T>
std::vector<T> ToNumberList(std::string_view text, char separator, const char* kind) {
    std::vector<T> result;
    auto parts = ConfigParse::ToStringList(text, separator);
    if (!parts) return result;
    for (const auto& part : *parts) {
        // Only parts without any character are skipped: "1,,2" gives 1 and 2, but "1, ,2" throws
        // because a blank part holds no digit.
        if (part.empty()) continue;
        auto value = ParseDecimal<T>(part);
        if (!value) throw ConfigCellError("\"" + part + "\" is not " + kind + " 32-bit number");
        result.push_back(*value);
    }
    return result;
}

}  // namespace

bool ConfigParse::StringIsNull(std::string_view text) { return text.empty() || text == "0"; }

std::string ConfigParse::ReplaceNewLineSymbol(std::string text) {
    ReplaceAll(text, "\\n", "\n");
    ReplaceAll(text, "/n", "\n");
    return text;
}

std::string ConfigParse::DelQuotationMarks(std::string text) {
    if (!text.empty() && text.front() == '"') {
        // A lone quote gives the empty text; without this test size() - 2 would wrap around.
        if (text.size() < 2) return std::string();
        return text.substr(1, text.size() - 2);
    }
    return text;
}

std::optional<std::vector<std::string>> ConfigParse::ToStringList(std::string_view text, char separator) {
    // The whole cell is tested, not its parts: "0" gives no list, while "0;1" gives "0" and "1".
    if (StringIsNull(text)) return std::nullopt;
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            break;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    // With ";" as separator, "1;2;" gives "1" and "2", and "1;;" gives "1" and one empty part.
    if (!parts.empty() && parts.back().empty()) parts.pop_back();
    return parts;
}

std::vector<int32_t> ConfigParse::ToIntList(std::string_view text, char separator) {
    return ToNumberList<int32_t>(text, separator, "a signed");
}

std::vector<uint32_t> ConfigParse::ToUintList(std::string_view text, char separator) {
    return ToNumberList<uint32_t>(text, separator, "an unsigned");
}

std::optional<int32_t> ConfigParse::TryParseInt(std::string_view text) { return ParseDecimal<int32_t>(text); }
std::optional<uint32_t> ConfigParse::TryParseUint(std::string_view text) { return ParseDecimal<uint32_t>(text); }

}  // namespace Config
