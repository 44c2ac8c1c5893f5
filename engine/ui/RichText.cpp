/*
 * Turns markup into styled runs, then turns runs into measured lines. Parse walks the text once,
 * keeping a stack of open tags and collecting plain bytes until the style changes. Layout decodes
 * the runs into one flat glyph list, so that wrapping can look across run borders, and then
 * rebuilds per-line runs from glyph ranges. Nothing is shared between calls: the style, stack and
 * glyphs are all local. Both steps are lenient, so bad markup stays as text and bad UTF-8 becomes
 * a replacement glyph.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace engine {
namespace {

// Reads one UTF-8 code point at i, which must be inside s, and moves i past it. The bytes E4 BD A0
// give 0x4000 | 0xF40 | 0x20 = 0x4F60 and move i by 3. A bad lead byte, or a sequence cut short,
// gives 0xFFFD and moves i by one byte only, so decoding picks up again at the next byte and the
// caller's loop always advances.
uint32_t Decode(std::string_view s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    auto cont = [&](size_t k) -> int {
        if (i + k >= s.size()) return -1;
        const auto b = static_cast<unsigned char>(s[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (c < 0x80) { ++i; return c; }
    if ((c & 0xE0) == 0xC0) {
        int b1 = cont(1);
        if (b1 >= 0) { i += 2; return ((c & 0x1Fu) << 6) | static_cast<uint32_t>(b1); }
    } else if ((c & 0xF0) == 0xE0) {
        int b1 = cont(1), b2 = cont(2);
        if (b1 >= 0 && b2 >= 0) { i += 3; return ((c & 0x0Fu) << 12) | (static_cast<uint32_t>(b1) << 6) | static_cast<uint32_t>(b2); }
    } else if ((c & 0xF8) == 0xF0) {
        int b1 = cont(1), b2 = cont(2), b3 = cont(3);
        if (b1 >= 0 && b2 >= 0 && b3 >= 0) {
            i += 4;
            return ((c & 0x07u) << 18) | (static_cast<uint32_t>(b1) << 12) | (static_cast<uint32_t>(b2) << 6) | static_cast<uint32_t>(b3);
        }
    }
    ++i;
    return 0xFFFD;
}

// Covers CJK punctuation and full-width forms as well as ideographs, kana and Hangul, so those
// marks also offer line breaks unless IsClosingPunct forbids one.
bool IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Characters that must not begin a line.
bool IsClosingPunct(uint32_t cp) {
    // The ASCII marks are listed too because they can directly follow a CJK character, where a
    // break would otherwise be allowed.
    switch (cp) {
    case 0xFF0C: case 0x3002: case 0xFF01: case 0xFF1F: case 0xFF1B: case 0xFF1A: case 0x3001: case 0xFF09:
    case 0x300B: case 0x300D: case 0x300F: case 0x3011: case 0x201D: case 0x2019: case 0x2026:
    case ',': case '.': case '!': case '?': case ';': case ':': case ')':
        return true;
    default:
        return false;
    }
}

// Accepts a name, matched with exact case, or # with 6 or 8 hex digits, either of them optionally
// in double quotes. Anything else gives nullopt, which makes Parse show the tag as text.
std::optional<Color> ParseColor(std::string_view v) {
    if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
    struct Named { std::string_view name; Color c; };
    static const Named named[] = {{"white", Color::White()}, {"black", Color::Black()}, {"red", Color::Red()},
                                  {"green", Color::Green()}, {"blue", Color::Blue()},   {"yellow", Color::Yellow()},
                                  {"cyan", Color::Cyan()},   {"magenta", Color::Magenta()}, {"grey", Color::Gray()},
                                  {"gray", Color::Gray()},   {"clear", Color::Clear()}};
    for (const Named& n : named)
        if (v == n.name) return n.c;
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    if (v[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the six-digit form is opaque: #FF8000 fills 255, 128, 0 and leaves
    // the fourth entry alone.
    uint8_t ch[4] = {0, 0, 0, 255};
    for (size_t k = 0; k * 2 + 1 < v.size(); ++k) {
        unsigned value = 0;
        auto [p, ec] = std::from_chars(v.data() + 1 + k * 2, v.data() + 3 + k * 2, value, 16);
        // Both digits must be consumed. For "1G" the conversion succeeds but stops after the 1,
        // and only the pointer check rejects it.
        if (ec != std::errc{} || p != v.data() + 3 + k * 2) return std::nullopt;
        ch[k] = static_cast<uint8_t>(value);
    }
    return Color32(ch[0], ch[1], ch[2], ch[3]).ToColor();
}

struct Tag {
    bool closing = false;
    std::string name;
    std::string value;
    size_t length = 0;  // bytes of the tag in the text
};

// Reads a tag whose '<' is at `at`, up to the nearest '>'. It checks only the form: a known name,
// a value exactly where one is needed, and none on a closing tag. Whether the value makes sense
// and whether a closing tag matches is left to Parse. Spaces are not trimmed, so "<b >" is no tag.
std::optional<Tag> ReadTag(std::string_view s, size_t at) {
    const size_t end = s.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view body = s.substr(at + 1, end - at - 1);
    Tag t;
    t.length = end - at + 1;
    if (!body.empty() && body.front() == '/') {
        t.closing = true;
        body.remove_prefix(1);
    }
    const size_t eq = body.find('=');
    t.name = std::string(body.substr(0, eq));
    if (eq != std::string_view::npos) t.value = std::string(body.substr(eq + 1));
    if (t.name != "color" && t.name != "size" && t.name != "b" && t.name != "i") return std::nullopt;
    if (t.closing && eq != std::string_view::npos) return std::nullopt;
    if (!t.closing && (t.name == "color" || t.name == "size") && t.value.empty()) return std::nullopt;
    if (!t.closing && (t.name == "b" || t.name == "i") && eq != std::string_view::npos) return std::nullopt;
    return t;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextRunStyle& base, bool richText) {
    std::vector<TextRun> runs;
    if (!richText) {
        if (!text.empty()) runs.push_back({std::string(text), base});
        return runs;
    }
    // Each open tag keeps the whole style from before it, so closing restores the outer value
    // rather than the base: in <size=30><size=10>x</size>y</size>, y has size 30.
    struct Open {
        std::string name;
        TextRunStyle before;
    };
    std::vector<Open> stack;
    TextRunStyle style = base;
    std::string pending;
    // Must run before `style` changes, because the pending bytes belong to the old style.
    // Neighbours of equal style are joined, so a tag that changes nothing, such as <i>, does not
    // split a run.
    auto flush = [&] {
        if (pending.empty()) return;
        if (!runs.empty() && runs.back().style == style) runs.back().text += pending;
        else runs.push_back({pending, style});
        pending.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (auto tag = ReadTag(text, i)) {
                bool applied = false;
                if (tag->closing) {
                    // Only the innermost tag can close. In <color=red><b>x</color> the last tag
                    // stays visible as text and both styles remain open.
                    if (!stack.empty() && stack.back().name == tag->name) {
                        flush();
                        style = stack.back().before;
                        stack.pop_back();
                        applied = true;
                    }
                } else {
                    TextRunStyle next = style;
                    if (tag->name == "color") {
                        if (auto c = ParseColor(tag->value)) {
                            next.color = *c;
                            applied = true;
                        }
                    } else if (tag->name == "size") {
                        int v = 0;
                        auto [p, ec] = std::from_chars(tag->value.data(), tag->value.data() + tag->value.size(), v);
                        // The whole value must be a number from 1 to 1000; "12px" stops at the p
                        // and is refused.
                        if (ec == std::errc{} && p == tag->value.data() + tag->value.size() && v > 0 && v <= 1000) {
                            next.size = v;
                            applied = true;
                        }
                    } else if (tag->name == "b") {
                        next.bold = true;
                        applied = true;
                    } else {
                        applied = true;  // italics: accepted, drawn upright
                    }
                    if (applied) {
                        flush();
                        stack.push_back({tag->name, style});
                        style = next;
                    }
                }
                if (applied) {
                    i += tag->length;
                    continue;
                }
            }
        }
        // Reached for plain text and for a '<' that did not start an applied tag. Only that one
        // byte is taken, so a real tag later in the text is still found.
        pending += text[i];
        ++i;
    }
    flush();
    return runs;
}

// Goes through Parse so that it agrees with what is displayed: malformed tags stay in the result.
// The style passed in does not matter.
std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const TextRun& r : Parse(text, {}, true)) out += r.text;
    return out;
}

std::vector<LaidOutLine> RichText::Layout(const std::vector<TextRun>& runs, const TextMeasure& measure, float maxWidth,
                                          float lineSpacing) {
    // Flatten into glyphs with their run index.
    struct Glyph {
        uint32_t cp;
        size_t begin, end;  // bytes in its run's text
        size_t run;
        float advance;
    };
    std::vector<Glyph> glyphs;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        size_t i = 0;
        while (i < s.size()) {
            const size_t b = i;
            const uint32_t cp = Decode(s, i);
            // A newline takes no width and is never passed to the measure callback.
            const float adv = cp == '\n' ? 0.0f : measure.advance(cp, runs[r].style.size, runs[r].style.bold);
            glyphs.push_back({cp, b, i, r, adv});
        }
    }
    auto lineHeightOf = [&](size_t run) { return measure.lineHeight(runs[run].style.size) * lineSpacing; };

    std::vector<LaidOutLine> lines;
    auto emit = [&](size_t from, size_t to) {  // glyphs [from, to), trailing spaces dropped
        while (to > from && glyphs[to - 1].cp == ' ') --to;
        LaidOutLine line;
        float x = 0.0f;
        for (size_t k = from; k < to; ++k) {
            const Glyph& g = glyphs[k];
            // A new output run starts at each change of source run. The first test also guards
            // glyphs[k - 1]: it is true for the line's first glyph, so k - 1 is read only when
            // that glyph is on this line.
            if (line.runs.empty() || line.runs.back().style != runs[g.run].style ||
                &runs[g.run] != &runs[glyphs[k - 1].run]) {
                line.runs.push_back({"", runs[g.run].style, x, 0.0f});
            }
            // Copies the source bytes rather than re-encoding the code point, so malformed bytes
            // pass through unchanged although they were measured as 0xFFFD.
            line.runs.back().text += runs[g.run].text.substr(g.begin, g.end - g.begin);
            line.runs.back().width += g.advance;
            x += g.advance;
            line.height = std::max(line.height, lineHeightOf(g.run));
        }
        line.width = x;
        if (line.height == 0.0f) {
            // An empty line takes the height of the run it stands in.
            const size_t run = from < glyphs.size() ? glyphs[from].run : (glyphs.empty() ? 0 : glyphs.back().run);
            line.height = runs.empty() ? 0.0f : lineHeightOf(run);
        }
        lines.push_back(std::move(line));
    };

    const bool wrap = maxWidth > 0.0f;
    size_t start = 0;
    // The <= lets empty text through once, which gives one empty line instead of none.
    while (start <= glyphs.size()) {
        float width = 0.0f;
        size_t k = start;
        size_t lastBreak = start;  // glyph index a new line may start at
        bool broke = false;
        while (k < glyphs.size()) {
            const Glyph& g = glyphs[k];
            if (g.cp == '\n') {
                emit(start, k);
                start = k + 1;
                broke = true;
                break;
            }
            // A break opportunity before k.
            if (k > start) {
                const uint32_t prev = glyphs[k - 1].cp;
                // A break may follow a space, or fall beside a CJK character unless the next glyph
                // is closing punctuation or a space. With four glyphs 10 wide, the last a full
                // stop, and a limit of 30, the overflow comes at the stop, but the last break is
                // before the third glyph, so that glyph moves down with the stop.
                const bool between = prev == ' ' || ((IsCjk(g.cp) || IsCjk(prev)) && !IsClosingPunct(g.cp) && g.cp != ' ');
                if (between) lastBreak = k;
            }
            // Spaces never cause a wrap; they may run past the limit and emit drops them.
            // Requiring k > start puts at least one glyph on each wrapped line, so a glyph wider
            // than the limit cannot make the loop repeat from the same start.
            if (wrap && width + g.advance > maxWidth && k > start && g.cp != ' ') {
                size_t cut = lastBreak > start ? lastBreak : k;  // no opportunity: split the word here
                emit(start, cut);
                start = cut;
                while (start < glyphs.size() && glyphs[start].cp == ' ') ++start;  // spaces vanish at a wrap
                broke = true;
                break;
            }
            width += g.advance;
            ++k;
        }
        if (broke) {
            // After a wrap, start is at most k, which is still a valid glyph, so only a final
            // newline can bring start to the end. Without this case the loop would also emit that
            // line, but through its normal end.
            if (start == glyphs.size() && glyphs.back().cp == '\n') {
                emit(start, start);  // the text ends with a newline: one empty line after it
                break;
            }
            continue;
        }
        emit(start, glyphs.size());
        break;
    }
    return lines;
}

}  // namespace engine
