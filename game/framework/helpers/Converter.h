#pragma once
// Writes one formatted value into a character buffer in place, without making strings.
#include <cstdint>
#include <string_view>

namespace Extend::Formatter {

// How one item of a TextFormatter format is written.
struct FormatSpec {
    // Field width in characters, blanks on the left; for texts a negative width left-aligns.
    int32_t argWidth = 0;
    // Pad the integer part to integerWidth with zeros instead of blanks.
    bool leadingZero = false;
    // Least number of integer digits.
    int32_t integerWidth = 0;
    // Decimals of a float; 0 means the default of 2.
    int32_t fractWidth = 0;
};

// Writes `value` at `dst` (never past `end`) and moves `dst` past what was written. Returns false
// when the output must end there (the value did not fit, or the buffer is full).
template <class T>
class IConverter {
public:
    virtual ~IConverter() = default;
    virtual bool Convert(char*& dst, char* end, T value, const FormatSpec& spec) = 0;
};

// The converters of the formatter: 32-bit whole numbers, bytes (as 0 to 255), 32-bit floats and
// UTF-8 texts. Stateless; `instance` serves every call.
class Converter final : public IConverter<int32_t>,
                        public IConverter<uint8_t>,
                        public IConverter<float>,
                        public IConverter<std::string_view> {
public:
    static Converter instance;

    // Decimal digits, at least integerWidth of them (the missing ones zeros with leadingZero, else
    // blanks), a minus sign before them for a negative value, blanks on the left up to argWidth
    // characters. A number that does not fit in the rest of the buffer is not written at all.
    bool Convert(char*& dst, char* end, int32_t value, const FormatSpec& spec) override;
    bool Convert(char*& dst, char* end, uint8_t value, const FormatSpec& spec) override;
    // The integer part as a whole number of width argWidth - d - 1 (sign kept, also for values
    // between -1 and 0), ".", then exactly d decimals, d = fractWidth or 2. The decimals are those
    // of the shortest decimal form that reads back as the same float, cut (never rounded) to d:
    // 1.999 with 2 decimals gives 1.99. Not-a-number and infinities are written as "NaN",
    // "Infinity" and "-Infinity".
    bool Convert(char*& dst, char* end, float value, const FormatSpec& spec) override;
    // Blanks then the text up to argWidth characters, or with a negative argWidth the text then
    // blanks; widths count characters (code points), not bytes. Writing stops at the end of the
    // buffer, never inside a character.
    bool Convert(char*& dst, char* end, std::string_view value, const FormatSpec& spec) override;
};

}  // namespace Extend::Formatter
