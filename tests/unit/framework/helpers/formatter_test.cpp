#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "framework/helpers/StringFormatter.h"
#include "framework/helpers/TextFormatter.h"

using namespace Extend::Formatter;

TEST(TextFormatter, ItemsAndEscapes) {
    struct Case { std::string got; const char* want; };
    // An item is {index,width:format}. A positive width pads on the left and a negative one on the
    // right; it counts characters, not bytes, so "中文" in width 3 gets one space. Zeros set a
    // minimum number of digits, with the sign outside it: -5 gives "-005" and 255 with "00" stays
    // whole. Floats have two decimals by default and are cut, not rounded: 1.999 gives "1.99".
    const Case cases[] = {
        {StringFormatter::Format("{0,6:000}", 42), "   042"},
        {StringFormatter::Format("{0:0.000}", 3.14159f), "3.141"},
        {StringFormatter::Format("{0,-5}|", "ab"), "ab   |"},
        {StringFormatter::Format("{0,5}|", "ab"), "   ab|"},
        {StringFormatter::Write("a}}b{{c"), "a}b{c"},
        {StringFormatter::Format("{0}", 1.999f), "1.99"},
        {StringFormatter::Format("{0}", 0.29f), "0.29"},
        {StringFormatter::Format("{0}", 7.0f), "7.00"},
        {StringFormatter::Format("{0,8:0.0}", -2.5f), "    -2.5"},
        {StringFormatter::Format("{0:000}", -5), "-005"},
        {StringFormatter::Format("{0,4}", -5), "  -5"},
        {StringFormatter::Format("{0,4:00}", static_cast<uint8_t>(255)), " 255"},
        {StringFormatter::Format("{1}-{0}-{1}", 1, 2), "2-1-2"},
        {StringFormatter::Format("{0,3}|", "中文"), " 中文|"},
        {StringFormatter::Format("{0:#.#}{0:}x", 3), "33x"},
        {StringFormatter::Format("00: {0}{1}{2}{3}", 7, 0.5f, 199.25f, std::string("!")), "00: 70.50199.25!"},
        {StringFormatter::Format("{0} {1} {2} {3} {4} {5}", 0, 1, 2, 3, 4, 5), "0 1 2 3 4 5"},
    };
    for (auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(TextFormatter, MendedNumbers) {
    EXPECT_EQ(StringFormatter::Format("{0}", -0.5f), "-0.50") << "values between -1 and 0 keep their sign";
    // A negative zero loses its sign, unlike -0.5 above.
    EXPECT_EQ(StringFormatter::Format("{0}", -0.0f), "0.00");
    // The magnitude of INT_MIN does not fit in an int, so a plain negation would not do.
    EXPECT_EQ(StringFormatter::Format("{0}", INT_MIN), "-2147483648");
    EXPECT_EQ(StringFormatter::Format("{0}", INT_MAX), "2147483647");
    EXPECT_EQ(StringFormatter::Format("{0}", std::numeric_limits<float>::max()),
              "340282346638528859811704183484516925440.00");
    EXPECT_EQ(StringFormatter::Format("{0:0.0000000000}", 0.1f), "0.1000000000");
    EXPECT_EQ(StringFormatter::Format("{0}|{1}", std::nanf(""), -std::numeric_limits<float>::infinity()), "NaN|-Infinity");
}

TEST(TextFormatter, ErrorsAreThrownWithTheirTexts) {
    // Runs the call and returns the exception's text, or a fixed phrase when nothing was thrown.
    auto message = [](auto&& f) -> std::string {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no exception";
    };
    EXPECT_EQ(message([] { StringFormatter::Write("a}b"); }), "You must escape curly braces");
    EXPECT_EQ(message([] { StringFormatter::Format("{0", 1); }), "Invalid format. Missing '}'?");
    EXPECT_EQ(message([] { StringFormatter::Format("{0,5:00", 1); }), "Invalid format. Missing '}'?");
    // Indices 0 to 5 are valid slots whatever the number of arguments. Beyond them it is an index
    // error with the index as its text; a valid slot without an argument is a type error.
    EXPECT_THROW(StringFormatter::Format("{6}", 1), FormatIndexError);
    EXPECT_EQ(message([] { StringFormatter::Format("{7}", 1); }), "7");
    EXPECT_EQ(message([] { StringFormatter::Format("{-1}", 1); }), "-1");
    EXPECT_THROW(StringFormatter::Format("{1}", 1), FormatTypeError) << "an empty slot";
    EXPECT_THROW(StringFormatter::Format("{0}", 1.5), FormatTypeError) << "double is not a formatter type";
    // Types are checked when an item uses the argument, not when it is passed.
    EXPECT_NO_THROW(StringFormatter::Format("{0}", 1, 1.5)) << "an unused argument of another type is fine";

    std::array<char, 16> buf{};
    buf.fill('#');
    // The lone brace is found only once the scan reaches it, after the earlier output is already
    // in the buffer.
    EXPECT_THROW(TextFormatter::Write(buf, 0, "ab{0}cd}", 1), FormatError);
    EXPECT_EQ(std::string(buf.data(), 5), "ab1cd") << "written up to the failing item";
}

TEST(TextFormatter, OutputIsCutAtTheEndOfTheBuffer) {
    std::array<char, 8> buf{};
    // The result is an end position and not a length: offset 2 plus three characters is 5.
    EXPECT_EQ(TextFormatter::Write(buf, 2, "abc"), 5);
    EXPECT_EQ(std::string(buf.data() + 2, 3), "abc");
    EXPECT_EQ(TextFormatter::Write(buf, 0, "abcdefghijk"), 8);
    // 5 + 6 digits exceed 8, so no digit is written and the "xyz" after it is dropped too.
    EXPECT_EQ(TextFormatter::Write(buf, 0, "abcde{0}xyz", 123456), 5) << "a number that does not fit ends the output";
    EXPECT_EQ(TextFormatter::Write(buf, 0, "abcde{0}", "longer text"), 8) << "a text is cut";
    // The character takes three bytes in UTF-8 and only two are left.
    EXPECT_EQ(TextFormatter::Write(buf, 0, "abcdef{0}", "中"), 6) << "never inside a character";
    // A huge width must neither overflow the position nor write part of the padding.
    EXPECT_EQ(TextFormatter::Write(buf, 0, "{0,2147483647}", 1), 0);
    // The "1." is already written when the decimals turn out not to fit.
    EXPECT_EQ(TextFormatter::Write(buf, 0, "{0:0.0000000000000000000000}", 1.0f), 2) << "decimals that do not fit end it";
    EXPECT_THROW(TextFormatter::Write(buf, 9, "x"), std::out_of_range);

    std::string longFormat(3000, 'x');
    // The string version is also bounded, at 1024 bytes, and cuts longer output without throwing.
    EXPECT_EQ(StringFormatter::Write(longFormat).size(), 1024u);
}
