#pragma once
// Fonts and text metrics, shared by every backend so that text is laid out the same with and
// without a window. Fonts are TrueType files opened with SDL_ttf (which needs no video); the
// default font is the CJK font found through fontconfig ("WenQuanYi Micro Hei"), or the Debian
// path, or the path the application sets. Without any font file, text is measured with fixed
// metrics (half an em for ASCII, a full em for everything else) and the sdl backend draws none.
//
// Sizes are pixels (the em size). Kerning is off, so a run's width is the sum of its advances,
// exactly what the sdl backend draws.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine {

struct FontMetrics {
    float ascent = 0.0f;      // above the baseline
    float descent = 0.0f;     // below the baseline (positive)
    float lineHeight = 0.0f;  // baseline to baseline
};

// The next code point of UTF-8 text from `pos` (which it advances); U+FFFD for a bad byte.
uint32_t NextCodepoint(std::string_view text, size_t& pos);

class FontLibrary {
public:
    static constexpr int kDefaultFont = 0;
    static constexpr int kMinSize = 1, kMaxSize = 256;

    static FontLibrary& Get();
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The default font's file; empty: search again (fontconfig, then the Debian path). Closes
    // every face opened so far; textures the sdl backend made from them stay valid.
    void SetDefaultFontPath(std::string path);
    // The file of a font ("" when it has none and falls back to fixed metrics).
    std::string FontPath(int font = kDefaultFont);
    // Adds another font file; returns its id. A file that cannot be read logs an error once
    // and measures with the fixed metrics.
    int AddFont(std::string path);

    float Advance(uint32_t codepoint, int pixelSize, bool bold = false, int font = kDefaultFont);
    float MeasureWidth(std::string_view utf8, int pixelSize, bool bold = false, int font = kDefaultFont);
    FontMetrics Metrics(int pixelSize, bool bold = false, int font = kDefaultFont);

    // The SDL_ttf face for drawing (nullptr without a font file). Outline > 0 gives the face that
    // draws the outline of that thickness.
    _TTF_Font* Face(int font, int pixelSize, bool bold, int outline = 0);
    // Changes with every SetDefaultFontPath/AddFont, so caches of drawn text can tell.
    uint32_t Generation() const { return generation_; }

    static int ClampSize(int pixelSize);

private:
    struct FontFile {
        std::string path;
        std::shared_ptr<std::string> bytes;  // kept while faces read from it
        bool tried = false;
    };
    FontFile* File(int font);
    void CloseFaces();

    std::vector<FontFile> files_;
    std::unordered_map<uint64_t, _TTF_Font*> faces_;
    std::unordered_map<uint64_t, float> advances_;
    bool ttfReady_ = false;
    uint32_t generation_ = 1;
};

}  // namespace engine
