#pragma once
// Rich text: parsing of the markup labels use, and line layout with wrapping.
//
// Markup: <color=#RRGGBB> or <color=#RRGGBBAA> or <color=name> ... </color>, <size=N> ... </size>,
// <b> ... </b>, <i> ... </i> (accepted, drawn upright). Tags nest; a tag left open runs to the
// end; anything that is not a well-formed tag (an unknown name, a bad value, a closing tag that
// does not match the innermost open one) is shown as text.
//
// Layout breaks lines at "\n"; with a width limit it also breaks between any two CJK characters
// and at spaces between other words, keeps closing punctuation off the start of a line, and
// splits a word longer than a line by characters. Widths come from a measure callback, so layout
// is the same with and without a window.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextRunStyle {
    Color color = Color::White();
    int size = 24;
    bool bold = false;
    bool operator==(const TextRunStyle&) const = default;
};

struct TextRun {
    std::string text;  // UTF-8
    TextRunStyle style;
};

struct TextMeasure {
    // Advance of one code point at a pixel size.
    std::function<float(uint32_t codepoint, int size, bool bold)> advance;
    // Baseline-to-baseline distance at a size.
    std::function<float(int size)> lineHeight;
};

struct LaidOutRun {
    std::string text;
    TextRunStyle style;
    float x = 0.0f;  // from the line's left edge
    float width = 0.0f;
};

struct LaidOutLine {
    std::vector<LaidOutRun> runs;
    float width = 0.0f;
    float height = 0.0f;  // the tallest run's line height
};

class RichText {
public:
    // The runs of `text` with `base` as the style outside any tag; markup is read only when
    // `richText` is set (else the whole text is one run).
    static std::vector<TextRun> Parse(std::string_view text, const TextRunStyle& base, bool richText = true);
    // Lines of the runs, wrapped at `maxWidth` (no wrapping when it is not positive).
    // `lineSpacing` multiplies the line heights.
    static std::vector<LaidOutLine> Layout(const std::vector<TextRun>& runs, const TextMeasure& measure, float maxWidth,
                                           float lineSpacing = 1.0f);
    // The text without markup.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
