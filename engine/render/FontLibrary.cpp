/*
 * Loads font files on first use and answers text measurements from cached SDL_ttf faces. A request
 * runs from MeasureWidth through Advance to Face, which asks File for the font's bytes; when a
 * step yields nothing, the caller falls back to fixed metrics. Faces read straight from the bytes
 * kept in the file list, so faces have to be closed before those bytes are released. The
 * generation counter tells outside caches that the set of fonts changed.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/system/Log.h"

namespace engine {
namespace {

constexpr const char* kDebianPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// fontconfig's answer for the CJK font; "" when fc-match is missing or finds another family.
std::string FindWithFontconfig() {
    std::string out;
    if (FILE* p = popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null", "r")) {
        char buf[512];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    // fc-match prints its closest match even when the family is not installed, so the path itself
    // is checked.
    if (out.find("wqy") == std::string::npos && out.find("WenQuanYi") == std::string::npos) return "";
    return out;
}

// Packs a face's settings into one number: font from bit 32, size from bit 16, bold in bit 15,
// outline below. Sizes are clamped to 256 by the callers, so the fields do not overlap.
uint64_t FaceKey(int font, int size, bool bold, int outline) {
    return (uint64_t(uint32_t(font)) << 32) | (uint64_t(size) << 16) | (uint64_t(bold) << 15) | uint64_t(outline & 0x7fff);
}

}  // namespace

// The lead byte tells how many continuation bytes follow, each adding six bits: C3 A9 gives 3,
// then (3 << 6) | 0x29 = 0xE9, and `pos` moves by 2. A bad or cut-off sequence moves `pos` by a
// single byte, so decoding resumes at the next one. At the end of the text it returns 0 and leaves
// `pos` alone, so loops should test `pos`, not the result.
uint32_t NextCodepoint(std::string_view s, size_t& pos) {
    if (pos >= s.size()) return 0;
    const unsigned char c = static_cast<unsigned char>(s[pos]);
    int extra;
    uint32_t cp;
    if (c < 0x80) {
        ++pos;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3, cp = c & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (pos + extra >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char cc = static_cast<unsigned char>(s[pos + i]);
        if ((cc & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    pos += extra + 1;
    return cp;
}

FontLibrary& FontLibrary::Get() {
    static FontLibrary library;
    return library;
}

// Entry 0 is the default font with an empty path, so kDefaultFont is a valid index from the start.
FontLibrary::FontLibrary() { files_.push_back({}); }

FontLibrary::~FontLibrary() {
    // Faces have to be closed while SDL_ttf is still running.
    CloseFaces();
    if (ttfReady_) TTF_Quit();
}

int FontLibrary::ClampSize(int pixelSize) { return std::clamp(pixelSize, kMinSize, kMaxSize); }

void FontLibrary::CloseFaces() {
    for (auto& [key, face] : faces_)
        if (face) TTF_CloseFont(face);
    faces_.clear();
    advances_.clear();
    ++generation_;
}

void FontLibrary::SetDefaultFontPath(std::string path) {
    // Comes first because open faces still read from the bytes that the next line drops. The new
    // entry is untried, so the next use loads it.
    CloseFaces();
    files_[0] = FontFile{std::move(path), nullptr, false};
}

int FontLibrary::AddFont(std::string path) {
    files_.push_back(FontFile{std::move(path), nullptr, false});
    ++generation_;
    return static_cast<int>(files_.size()) - 1;
}

FontLibrary::FontFile* FontLibrary::File(int font) {
    if (font < 0 || font >= static_cast<int>(files_.size())) font = kDefaultFont;
    FontFile& f = files_[font];
    if (f.tried) return f.bytes ? &f : nullptr;
    // Set before the attempt, so a font that fails is logged once and not read again on each
    // request.
    f.tried = true;
    if (f.path.empty() && font == kDefaultFont) {
        f.path = FindWithFontconfig();
        if (f.path.empty() && std::filesystem::exists(kDebianPath)) f.path = kDebianPath;
    }
    if (f.path.empty()) {
        Log::Warning("no CJK font found (install fonts-wqy-microhei); text uses fixed metrics and is not drawn");
        return nullptr;
    }
    std::ifstream in(f.path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    if (!in || ss.str().empty()) {
        Log::Error("cannot read the font file " + f.path);
        return nullptr;
    }
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
            return nullptr;
        }
        ttfReady_ = true;
    }
    // The bytes sit behind a pointer, so they stay in place when AddFont makes the vector grow and
    // move its entries.
    f.bytes = std::make_shared<std::string>(ss.str());
    return &f;
}

std::string FontLibrary::FontPath(int font) {
    FontFile* f = File(font);
    return f ? f->path : "";
}

_TTF_Font* FontLibrary::Face(int font, int pixelSize, bool bold, int outline) {
    // Unknown ids are mapped before the key is built. Otherwise the default's face would be cached
    // under an id that AddFont may hand out later.
    if (font < 0 || font >= static_cast<int>(files_.size())) font = kDefaultFont;
    pixelSize = ClampSize(pixelSize);
    outline = std::clamp(outline, 0, 64);
    const uint64_t key = FaceKey(font, pixelSize, bold, outline);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    TTF_Font* face = nullptr;
    if (FontFile* f = File(font)) {
        // SDL reads this memory in place without copying it. The 1 below makes SDL_ttf close `rw`
        // along with the face; the 0 picks the first face of a collection file.
        SDL_RWops* rw = SDL_RWFromConstMem(f->bytes->data(), static_cast<int>(f->bytes->size()));
        face = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, 0) : nullptr;
        if (!face) {
            Log::Error("cannot open the font " + f->path + ": " + TTF_GetError());
        } else {
            TTF_SetFontKerning(face, 0);
            TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
            if (bold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
            if (outline > 0) TTF_SetFontOutline(face, outline);
        }
    }
    // A failed face is stored as nullptr too, so the error is not logged again for the same
    // settings.
    faces_[key] = face;
    return face;
}

float FontLibrary::Advance(uint32_t codepoint, int pixelSize, bool bold, int font) {
    pixelSize = ClampSize(pixelSize);
    if (font < 0 || font >= static_cast<int>(files_.size())) font = kDefaultFont;
    // Code points fit in the low 21 bits, below the shifted face key. The shift leaves 11 bits for
    // the font, so ids up to 2047 stay distinct.
    const uint64_t key = (FaceKey(font, pixelSize, bold, 0) << 21) ^ codepoint;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    float adv;
    int minx, maxx, miny, maxy, a = 0;
    if (TTF_Font* face = Face(font, pixelSize, bold); face && TTF_GlyphMetrics32(face, codepoint, &minx, &maxx, &miny, &maxy, &a) == 0) {
        adv = static_cast<float>(a);
    } else {
        // Also used when the face cannot give metrics for the glyph. At size 20, ASCII advances by
        // 10 and anything else by 20.
        adv = codepoint < 0x80 ? pixelSize * 0.5f : static_cast<float>(pixelSize);
    }
    advances_[key] = adv;
    return adv;
}

float FontLibrary::MeasureWidth(std::string_view utf8, int pixelSize, bool bold, int font) {
    float w = 0.0f;
    for (size_t pos = 0; pos < utf8.size();) w += Advance(NextCodepoint(utf8, pos), pixelSize, bold, font);
    return w;
}

FontMetrics FontLibrary::Metrics(int pixelSize, bool bold, int font) {
    pixelSize = ClampSize(pixelSize);
    if (TTF_Font* face = Face(font, pixelSize, bold)) {
        // SDL_ttf reports the descent as a negative number; FontMetrics wants it positive.
        return {static_cast<float>(TTF_FontAscent(face)), static_cast<float>(-TTF_FontDescent(face)),
                static_cast<float>(TTF_FontLineSkip(face))};
    }
    return {pixelSize * 0.8f, pixelSize * 0.2f, pixelSize * 1.2f};
}

}  // namespace engine
