/*
 * Measures and draws multi-line text. LocalBounds works in font pixels and scales the block to
 * local units at the end; Render takes that block and places each line in it from the top down.
 * Both split and measure the text the same way, so bounds and drawing agree.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {

// The views point into the given text, which must outlive them. Empty text yields one empty line,
// and a trailing newline adds one.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace

Rect TextMesh::LocalBounds() const {
    FontLibrary& fonts = FontLibrary::Get();
    const auto lines = Lines(text_);
    float width = 0.0f;
    for (auto l : lines) width = std::max(width, fonts.MeasureWidth(l, fontSize_, bold_, font_));
    const float lineH = fonts.Metrics(fontSize_, bold_, font_).lineHeight * lineSpacing_;
    const float height = lineH * static_cast<float>(lines.size());
    // The enum runs row by row, three to a row, so MiddleCenter (4) gives column 1, row 1. A block
    // 60 by 40 font pixels then has left -30 and top 20; at 0.01 units per pixel the result is
    // {-0.3, -0.2, 0.6, 0.4}.
    const int col = static_cast<int>(anchor_) % 3, row = static_cast<int>(anchor_) / 3;
    const float left = col == 0 ? 0.0f : col == 1 ? -width * 0.5f : -width;
    const float top = row == 0 ? 0.0f : row == 1 ? height * 0.5f : height;
    const float u = UnitsPerFontPixel();
    return {left * u, (top - height) * u, width * u, height * u};
}

void TextMesh::Render(RenderContext& context) {
    if (text_.empty() || color_.a <= 0.0f) return;
    FontLibrary& fonts = FontLibrary::Get();
    const Rect bounds = LocalBounds();
    const float u = UnitsPerFontPixel();
    if (u <= 0.0f) return;
    const float lineH = fonts.Metrics(fontSize_, bold_, font_).lineHeight * lineSpacing_ * u;
    TextStyle style;
    style.font = font_;
    style.pixelSize = fontSize_;
    style.bold = bold_;
    style.color = color_;
    float top = bounds.YMax();
    for (auto line : Lines(text_)) {
        const float w = fonts.MeasureWidth(line, fontSize_, bold_, font_) * u;
        const float x = alignment_ == TextAlignment::Left     ? bounds.XMin()
                        : alignment_ == TextAlignment::Center ? bounds.XMin() + (bounds.width - w) * 0.5f
                                                              : bounds.XMax() - w;
        context.DrawText(line, style, GetTransform(), {x, top}, u, RenderContext::TextRaster::Stepped);
        top -= lineH;
    }
}

}  // namespace engine
