#pragma once
// Formats text into a caller's character buffer without making intermediate strings.
//
// A format copies its characters and replaces each item "{index[,width][:spec]}" by an argument
// (index 0 to 5) converted in place by Converter: 32-bit whole numbers (int), bytes (uint8_t),
// floats and UTF-8 texts (anything that converts to std::string_view). "{{" and "}}" write one
// brace. The format spec is one character repeated: the count is the least number of integer digits, and
// "0" pads with zeros instead of blanks; a "." then the same character repeated gives the decimals
// of a float ("{0,8:00.000}"). Anything else up to "}" is ignored.
//
// Errors are thrown, and nothing is written after the failing item: FormatError for a lone "}"
// ("You must escape curly braces") or a missing "}" ("Invalid format. Missing '}'?"),
// FormatIndexError for an index outside 0 to 5 (the message is the index), FormatTypeError for an
// argument of another type or an item naming an empty slot. Output that does not fit the buffer is
// cut at its end, never inside a UTF-8 character.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/helpers/Converter.h"

namespace Extend::Formatter {

class FormatError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class FormatIndexError : public std::out_of_range {
    using std::out_of_range::out_of_range;
};
class FormatTypeError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TextFormatter {
public:
    // The type of an argument slot left empty.
    struct NoArg {};

    static constexpr int kMaxArgs = 6;

    // Writes the formatted text into `buffer` from `destIdx` on; returns the index after the last
    // character written. A `destIdx` outside the buffer throws std::out_of_range.
    template <class... Args>
    static int Write(std::span<char> buffer, int destIdx, std::string_view format, const Args&... args) {
        static_assert(sizeof...(Args) <= kMaxArgs, "at most six arguments");
        if (destIdx < 0 || static_cast<size_t>(destIdx) > buffer.size()) throw std::out_of_range("destIdx outside the buffer");
        char* const begin = buffer.data();
        char* dst = begin + destIdx;
        char* const end = begin + buffer.size();
        size_t pos = 0;
        Item item;
        while (NextItem(format, pos, dst, end, item)) {
            if (item.index < 0 || item.index >= kMaxArgs) throw FormatIndexError(std::to_string(item.index));
            int i = 0;
            bool found = false;
            bool fits = true;
            ((i++ == item.index ? (fits = ConvertArg(dst, end, args, item.spec, item.index), found = true) : false), ...);
            if (!found) ThrowTypeError(item.index);
            if (!fits) break;
        }
        return static_cast<int>(dst - begin);
    }

private:
    struct Item {
        int64_t index = 0;
        FormatSpec spec;
    };

    // Copies plain characters and escaped braces up to the next item, which it reads into `item`
    // (true); false at the end of the format or of the buffer.
    static bool NextItem(std::string_view format, size_t& pos, char*& dst, char* end, Item& item);
    [[noreturn]] static void ThrowTypeError(int64_t index);

    template <class A>
    static bool ConvertArg(char*& dst, char* end, const A& arg, const FormatSpec& spec, int64_t index) {
        using T = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, uint8_t> || std::is_same_v<T, float>) {
            return Converter::instance.Convert(dst, end, arg, spec);
        } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
            return Converter::instance.Convert(dst, end, arg ? std::string_view(arg) : std::string_view(), spec);
        } else if constexpr (std::is_convertible_v<const A&, std::string_view>) {
            return Converter::instance.Convert(dst, end, std::string_view(arg), spec);
        } else {
            ThrowTypeError(index);
        }
    }
};

}  // namespace Extend::Formatter
