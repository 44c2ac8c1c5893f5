/*
 * Lays values out directly between `dst` and `end`, moving `dst` along. Numbers become digits in a
 * local array first, then WriteNumber works out the full width and checks the room before its
 * first character. Texts are copied one character at a time until the buffer is full. A float
 * joins a WriteNumber call for its integer part with a separate step for the decimals, so a false
 * result can come after the integer part is already written.
 */
#include "framework/helpers/Converter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace Extend::Formatter {

Converter Converter::instance;

namespace {

// Does not look at the buffer's end, so callers must check the room first; a count of 0 or less
// writes nothing.
void Fill(char*& dst, int64_t count, char c) {
    for (; count > 0; --count) *dst++ = c;
}

// Writes sign and digits under the whole-number rules; nothing when it does not fit.
bool WriteNumber(char*& dst, char* end, bool negative, std::string_view digits, int64_t argWidth, int64_t integerWidth,
                 bool leadingZero) {
    // Value -42 with integerWidth 4, argWidth 8 and leadingZero: numDigits 4, len 5, total 8,
    // giving three blanks, "-", "00" and "42".
    const int64_t numDigits = std::max<int64_t>(static_cast<int64_t>(digits.size()), integerWidth);
    const int64_t len = numDigits + (negative ? 1 : 0);
    const int64_t total = std::max(len, argWidth);
    if (total > end - dst) return false;
    Fill(dst, total - len, ' ');
    if (negative) *dst++ = '-';
    // Without leadingZero the blanks stand between sign and digits: -5 with integerWidth 3 gives
    // "-  5".
    Fill(dst, numDigits - static_cast<int64_t>(digits.size()), leadingZero ? '0' : ' ');
    if (!digits.empty()) std::memcpy(dst, digits.data(), digits.size());
    dst += digits.size();
    return true;
}

// A 32-bit magnitude has at most 10 digits, so 16 characters are enough. The view points into
// `buf`, which must outlive it.
std::string_view Digits(char (&buf)[16], uint32_t magnitude) {
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    return {buf, static_cast<size_t>(res.ptr - buf)};
}

// Length of the UTF-8 sequence that starts with `lead` (1 for stray continuation bytes, so that
// damaged text still makes progress).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// A sequence cut off at the end still counts as one character, as the step simply passes the end.
int64_t CodePoints(std::string_view text) {
    int64_t n = 0;
    for (size_t i = 0; i < text.size(); i += SequenceLength(static_cast<unsigned char>(text[i]))) ++n;
    return n;
}

// Copies whole characters while they fit; false when the buffer filled up first.
bool CopyText(char*& dst, char* end, std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        // Limited to the bytes left, so a sequence cut off at the end is not read past the text.
        const size_t len = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        if (static_cast<int64_t>(len) > end - dst) return false;
        std::memcpy(dst, text.data() + i, len);
        dst += len;
        i += len;
    }
    return true;
}

// Blanks while there is room; false when the buffer filled up first.
bool Blanks(char*& dst, char* end, int64_t count) {
    const int64_t room = end - dst;
    Fill(dst, std::min(count, room), ' ');
    return count <= room;
}

}  // namespace

bool Converter::Convert(char*& dst, char* end, int32_t value, const FormatSpec& spec) {
    char buf[16];
    // Negated as unsigned because -INT32_MIN overflows; this way it gives 2147483648.
    const uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    return WriteNumber(dst, end, value < 0, Digits(buf, magnitude), spec.argWidth, spec.integerWidth, spec.leadingZero);
}

bool Converter::Convert(char*& dst, char* end, uint8_t value, const FormatSpec& spec) {
    char buf[16];
    return WriteNumber(dst, end, false, Digits(buf, value), spec.argWidth, spec.integerWidth, spec.leadingZero);
}

bool Converter::Convert(char*& dst, char* end, float value, const FormatSpec& spec) {
    if (std::isnan(value)) return WriteNumber(dst, end, false, "NaN", spec.argWidth, 0, false);
    if (std::isinf(value)) return WriteNumber(dst, end, value < 0, "Infinity", spec.argWidth, 0, false);

    const int64_t d = spec.fractWidth > 0 ? spec.fractWidth : 2;
    // Shortest round-trip fixed form: at most 39 integer digits, or a fraction of about 50 digits.
    char text[80];
    // The sign is left out here and passed on as `value < 0`, so -0.5 keeps its minus and negative
    // zero gets none.
    auto res = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::fixed);
    std::string_view all(text, static_cast<size_t>(res.ptr - text));
    // A value such as 5 has no point: `whole` is then the full text and `fraction` is empty.
    const size_t point = all.find('.');
    std::string_view whole = all.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : all.substr(point + 1);

    // Width 8 with 3 decimals leaves 4 for this part: 3.14159 with integerWidth 2 and leadingZero
    // gives "  03", then ".141". A negative remainder just means no padding.
    if (!WriteNumber(dst, end, value < 0, whole, static_cast<int64_t>(spec.argWidth) - d - 1, spec.integerWidth, spec.leadingZero))
        return false;
    if (dst >= end) return false;
    *dst++ = '.';
    if (d > end - dst) return false;
    // Surplus decimals are cut and missing ones filled with zeros below, so 0.5 with 2 decimals
    // ends in ".50".
    const int64_t copied = std::min<int64_t>(d, static_cast<int64_t>(fraction.size()));
    if (copied > 0) std::memcpy(dst, fraction.data(), static_cast<size_t>(copied));
    dst += copied;
    Fill(dst, d - copied, '0');
    return true;
}

bool Converter::Convert(char*& dst, char* end, std::string_view value, const FormatSpec& spec) {
    const int64_t width = spec.argWidth;
    // Computed in 64 bits, so even the lowest 32-bit width can be negated. Width -6 with "abc"
    // gives 3 blanks, written after the text.
    const int64_t pad = std::max<int64_t>(0, (width < 0 ? -width : width) - CodePoints(value));
    if (width >= 0) return Blanks(dst, end, pad) && CopyText(dst, end, value);
    return CopyText(dst, end, value) && Blanks(dst, end, pad);
}

}  // namespace Extend::Formatter
