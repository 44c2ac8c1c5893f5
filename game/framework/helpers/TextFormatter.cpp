/*
 * Scans a format for TextFormatter::Write, one item per call. NextItem copies plain text up to an
 * item, reads its index and widths, and returns; Write converts the argument and calls again with
 * the same `pos` and `dst`, which carry the progress. A full buffer ends the scan, so errors
 * further on in the format are not reported.
 */
#include "framework/helpers/TextFormatter.h"

#include <limits>

namespace Extend::Formatter {

namespace {

// An optional minus sign and decimal digits; saturates instead of overflowing.
int64_t ReadNumber(std::string_view format, size_t& pos) {
    // With no digits the result is 0, so "{}" means argument 0.
    bool negative = false;
    if (pos < format.size() && format[pos] == '-') {
        negative = true;
        ++pos;
    }
    int64_t n = 0;
    while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') {
        // Capped at each step, so `n * 10` stays within 64 bits and the result, negated or not,
        // fits 32 bits.
        n = std::min<int64_t>(n * 10 + (format[pos] - '0'), std::numeric_limits<int32_t>::max());
        ++pos;
    }
    return negative ? -n : n;
}

int32_t Repeats(std::string_view format, size_t& pos, char c) {
    int32_t n = 0;
    while (pos < format.size() && format[pos] == c) {
        if (n < std::numeric_limits<int32_t>::max()) ++n;
        ++pos;
    }
    return n;
}

}  // namespace

bool TextFormatter::NextItem(std::string_view format, size_t& pos, char*& dst, char* end, Item& item) {
    while (pos < format.size() && dst < end) {
        const char c = format[pos];
        if (c == '}') {
            if (pos + 1 < format.size() && format[pos + 1] == '}') {
                *dst++ = '}';
                pos += 2;
                continue;
            }
            throw FormatError("You must escape curly braces");
        }
        if (c != '{') {
            *dst++ = c;
            ++pos;
            continue;
        }
        if (pos + 1 < format.size() && format[pos + 1] == '{') {
            *dst++ = '{';
            pos += 2;
            continue;
        }
        ++pos;
        // Write passes the same Item each time; without the reset, widths of the previous item
        // would carry over.
        item = Item{};
        item.index = ReadNumber(format, pos);
        if (pos < format.size() && format[pos] == ',') {
            ++pos;
            item.spec.argWidth = static_cast<int32_t>(ReadNumber(format, pos));
        }
        // An empty spec as in "{0:}" is skipped, leaving the default widths.
        if (pos < format.size() && format[pos] == ':' && pos + 1 < format.size() && format[pos + 1] != '}') {
            const char specChar = format[++pos];
            item.spec.leadingZero = specChar == '0';
            // The count starts on `specChar` itself. "{0,8:00.000}" gives argWidth 8, leadingZero,
            // integerWidth 2 and fractWidth 3, while "##" gives integerWidth 2 padded with blanks.
            item.spec.integerWidth = Repeats(format, pos, specChar);
            if (pos < format.size() && format[pos] == '.') {
                ++pos;
                item.spec.fractWidth = Repeats(format, pos, specChar);
            }
        }
        while (pos < format.size() && format[pos] != '}') ++pos;
        if (pos >= format.size()) throw FormatError("Invalid format. Missing '}'?");
        ++pos;
        return true;
    }
    return false;
}

void TextFormatter::ThrowTypeError(int64_t index) {
    throw FormatTypeError("argument " + std::to_string(index) + " is empty or of a type the formatter cannot write");
}

}  // namespace Extend::Formatter
