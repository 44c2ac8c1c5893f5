/*
 * Lays out a label and draws it run by run. The setters that affect line breaking go through
 * Changed, which drops the cached lines and marks the layout dirty; Lines rebuilds them when next
 * asked. The preferred sizes are measured through LayoutAt without touching that cache, since they
 * may need another width. Draw takes the cached lines, places the block by the alignment and works
 * downwards from its top edge.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The font id is captured by value, so the returned callbacks do not depend on this call's
// argument. Line height is asked for the regular weight, while advances follow each run's
// boldness.
TextMeasure MeasureWith(int font) {
    return {[font](uint32_t cp, int size, bool bold) { return FontLibrary::Get().Advance(cp, size, bold, font); },
            [font](int size) { return FontLibrary::Get().Metrics(size, false, font).lineHeight; }};
}

}  // namespace

// Alignment does not pass through here: it is read only in Draw and moves finished lines without
// changing where they break.
void Text::Changed() {
    linesValid_ = false;
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFontSize(int size) {
    // Clamped before the comparison, so a request outside the limits that ends at the current size
    // does not throw the layout away.
    size = FontLibrary::ClampSize(size);
    if (size == fontSize_) return;
    fontSize_ = size;
    Changed();
}

void Text::SetFont(int font) {
    if (font == font_) return;
    font_ = font;
    Changed();
}

void Text::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    Changed();
}

void Text::SetSupportRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == wrap_) return;
    wrap_ = mode;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    Changed();
}

float Text::WrapWidth() const {
    if (wrap_ == HorizontalWrapMode::Overflow) return 0.0f;
    const RectTransform* rt = GetRectTransform();
    // A width of 0 means no wrapping, so a collapsed rectangle is given a tiny positive width to
    // keep Wrap mode wrapping.
    return rt ? std::max(rt->Width(), 0.001f) : 0.0f;
}

std::vector<LaidOutLine> Text::LayoutAt(float width) const {
    // The label's colour is written into the runs here, which is why Lines also has to compare the
    // colour.
    const TextRunStyle base{GetColor(), fontSize_, bold_};
    return RichText::Layout(RichText::Parse(text_, base, richText_), MeasureWith(font_), width, lineSpacing_);
}

const std::vector<LaidOutLine>& Text::Lines() {
    const float width = WrapWidth();
    const uint32_t gen = FontLibrary::Get().Generation();
    // The width, the font library's generation and the colour can change without a call to
    // Changed, so each is compared with what the cache was built from. The returned reference
    // shows new contents after the next rebuild.
    if (!linesValid_ || width != linesWidth_ || gen != linesGeneration_ || !(GetColor() == linesColor_)) {
        lines_ = LayoutAt(width);
        linesWidth_ = width;
        linesGeneration_ = gen;
        linesColor_ = GetColor();
        linesValid_ = true;
    }
    return lines_;
}

float Text::PreferredWidth() const {
    float w = 0.0f;
    // Each call parses and lays out the text again at width 0, so the result does not depend on
    // the current rectangle.
    for (const LaidOutLine& l : LayoutAt(0.0f)) w = std::max(w, l.width);
    return w;
}

float Text::PreferredHeight() const {
    float h = 0.0f;
    for (const LaidOutLine& l : LayoutAt(WrapWidth())) h += l.height;
    return h;
}

void Text::Draw(RenderContext& context, Color color) {
    RectTransform* rt = GetRectTransform();
    if (!rt || text_.empty()) return;
    const Rect r = rt->GetRect();
    const auto& lines = Lines();
    float blockHeight = 0.0f;
    for (const LaidOutLine& l : lines) blockHeight += l.height;

    // The anchors are numbered row by row, three to a row: 5 gives column 2 and row 1, which is
    // middle right.
    const int a = static_cast<int>(alignment);
    const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    float top = r.YMax();
    // Y grows upwards, so top is the block's upper edge. For a rectangle from 0 to 100 and a block
    // 40 high, middle gives 50 + 20 = 70 and the lines end at 30.
    if (row == 1) top = r.y + r.height * 0.5f + blockHeight * 0.5f;
    else if (row == 2) top = r.YMin() + blockHeight;

    int outline = 0;
    Color outlineColor = Color::Black();
    if (auto* o = GetComponent<Outline>(); o && o->Enabled()) {
        // The signs of the distance do not matter and the result is in whole units: (2, -3.4)
        // gives a thickness of 3.
        outline = static_cast<int>(std::lround(std::max(std::fabs(o->effectDistance.x), std::fabs(o->effectDistance.y))));
        outlineColor = o->effectColor;
        outlineColor.a *= color.a;
    }
    // Tagged colours replace the label's colour; the tint and the alphas still apply.
    const Color tint = Tint();
    const Color plain = DrawColor();
    // Dividing by the label's own draw alpha leaves the factor the caller applied: 0.4 passed in
    // against 0.8 gives 0.5. A fully transparent label gets 0 instead of a division by zero.
    const float extraAlpha = (plain.a > 0.0f ? color.a / plain.a : 0.0f) * FadeAlpha();  // canvas groups and fade

    FontLibrary& fonts = FontLibrary::Get();
    for (const LaidOutLine& line : lines) {
        float x = r.XMin();
        if (column == 1) x = r.x + (r.width - line.width) * 0.5f;
        else if (column == 2) x = r.XMax() - line.width;
        float ascent = 0.0f;
        // The tallest ascent in the line sets the baseline that its runs share.
        for (const LaidOutRun& run : line.runs) ascent = std::max(ascent, fonts.Metrics(run.style.size, run.style.bold, font_).ascent);
        for (const LaidOutRun& run : line.runs) {
            TextStyle style;
            style.font = font_;
            style.pixelSize = run.style.size;
            style.bold = run.style.bold;
            Color c = run.style.color * tint;
            c.a *= extraAlpha;
            style.color = c;
            style.outline = outline;
            style.outlineColor = outlineColor;
            // Smaller runs start lower so that the baselines meet: with a line ascent of 30 and a
            // run ascent of 20, the run's top is 10 below the line's.
            const float runTop = top - (ascent - fonts.Metrics(run.style.size, run.style.bold, font_).ascent);
            context.DrawText(run.text, style, rt, {x + run.x, runTop});
        }
        top -= line.height;
    }
}

}  // namespace engine
