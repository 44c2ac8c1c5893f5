#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using namespace engine;

namespace {

// Half an em for ASCII, a full em for everything else; lines are one em high.
TextMeasure Fixed() {
    return {[](uint32_t cp, int size, bool) { return cp < 0x80 ? size * 0.5f : static_cast<float>(size); },
            [](int size) { return static_cast<float>(size); }};
}

std::vector<std::string> LineTexts(const std::vector<LaidOutLine>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        std::string s;
        for (const auto& r : l.runs) s += r.text;
        out.push_back(s);
    }
    return out;
}

}  // namespace

TEST(RichTextTest, ParsesColourSizeAndBoldAndKeepsBadMarkupAsText) {
    const TextRunStyle base{Color::White(), 30, false};
    auto runs = RichText::Parse("获得<color=#FF0000>100</color>金币<size=40><b>!</b></size>", base);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "获得");
    EXPECT_EQ(runs[1].text, "100");
    EXPECT_EQ(runs[1].style.color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[2].text, "金币");
    EXPECT_EQ(runs[2].style, base);
    EXPECT_EQ(runs[3].style.size, 40);
    EXPECT_TRUE(runs[3].style.bold);

    struct Case {
        const char* text;
        const char* plain;
    };
    const Case cases[] = {
        {"a<b>b</b>c", "abc"},
        {"<color=#00ff0080>x</color>", "x"},
        {"<color=red>x", "x"},              // left open: runs to the end
        {"1 < 2 > 0", "1 < 2 > 0"},         // not tags
        {"<foo>x</foo>", "<foo>x</foo>"},  // unknown tag
        {"<size=abc>x", "<size=abc>x"},    // bad value
        {"<color=#12>x", "<color=#12>x"},
        {"<b>x</i>", "x</i>"},             // a closing tag that does not match
        {"<i>斜</i>", "斜"},
        {"trailing <", "trailing <"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::StripTags(c.text), c.plain) << c.text;
    EXPECT_EQ(RichText::Parse("<b>x</b>", base, false)[0].text, "<b>x</b>");
}

TEST(RichTextTest, WrapsChineseAnywhereAndWordsAtSpaces) {
    const TextRunStyle base{Color::White(), 20, false};
    auto lay = [&](const char* text, float width) { return LineTexts(RichText::Layout(RichText::Parse(text, base), Fixed(), width)); };
    using L = std::vector<std::string>;
    // Five CJK characters of 20 px in 60 px: three, then two.
    EXPECT_EQ(lay("这个关卡中", 60), (L{"这个关", "卡中"}));
    // Closing punctuation never starts a line: the character before it moves down with it.
    EXPECT_EQ(lay("一二三，四", 60), (L{"一二", "三，四"}));
    // Latin words break at spaces (10 px a letter); spaces at the break vanish.
    EXPECT_EQ(lay("hello big world", 100), (L{"hello big", "world"}));
    // A word longer than a line is split.
    EXPECT_EQ(lay("abcdefghijkl", 50), (L{"abcde", "fghij", "kl"}));
    // Mixed text breaks between a CJK character and a Latin one.
    EXPECT_EQ(lay("击杀35只妖精", 80), (L{"击杀35只", "妖精"}));
    // Newlines always break; no limit means no wrapping.
    EXPECT_EQ(lay("第一行\n第二行很长很长", 0), (L{"第一行", "第二行很长很长"}));
    EXPECT_EQ(lay("a\n", 0), (L{"a", ""}));
    EXPECT_EQ(lay("", 100), (L{""}));
}

TEST(RichTextTest, LinesKeepRunsWithTheirOffsetsAndHeights) {
    const TextRunStyle base{Color::White(), 20, false};
    auto lines = RichText::Layout(RichText::Parse("ab<size=40>CD</size>ef", base), Fixed(), 0);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].runs.size(), 3u);
    EXPECT_FLOAT_EQ(lines[0].runs[1].x, 20);
    EXPECT_FLOAT_EQ(lines[0].runs[1].width, 40);
    EXPECT_FLOAT_EQ(lines[0].runs[2].x, 60);
    EXPECT_FLOAT_EQ(lines[0].width, 80);
    EXPECT_FLOAT_EQ(lines[0].height, 40);
    // Line spacing scales heights; a wrap splits a run across lines.
    lines = RichText::Layout(RichText::Parse("<color=red>一二三四</color>", base), Fixed(), 40, 1.5f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[1].height, 30);
    EXPECT_EQ(lines[1].runs[0].style.color, Color::Red());
}
