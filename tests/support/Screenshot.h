#pragma once
// A PNG screenshot read back for pixel checks, in ARGB8888. `s` is nullptr when the file could
// not be read (IMG_GetError says why). Coordinates are image pixels, y down.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>

namespace test {

// True when each channel of the colours 0xRRGGBB `a` and `b` is within `tolerance` of the other's.
inline bool Near(uint32_t a, uint32_t b, int tolerance = 16) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

struct Screenshot {
    SDL_Surface* s = nullptr;

    explicit Screenshot(const std::filesystem::path& file) {
        if (SDL_Surface* raw = IMG_Load(file.c_str())) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Screenshot() {
        if (s) SDL_FreeSurface(s);
    }
    Screenshot(Screenshot&& other) noexcept : s(std::exchange(other.s, nullptr)) {}
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    SDL_Color At(int x, int y) const {
        SDL_Color c;
        SDL_GetRGBA(Raw(x, y), s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // The colour as 0xRRGGBB.
    uint32_t Rgb(int x, int y) const { return Raw(x, y) & 0xFFFFFFu; }
    // Pixels of the box [x0, x1) x [y0, y1) that pass the test.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(SDL_Color)>& test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
        return n;
    }

    // Pixels of the box [x0, x1) x [y0, y1) whose channels are each within `tolerance` of the
    // colour 0xRRGGBB.
    int InBox(int x0, int y0, int x1, int y1, uint32_t rgb, int tolerance = 24) const {
        return Count(x0, y0, x1, y1, [&](SDL_Color c) {
            return Near((static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b, rgb, tolerance);
        });
    }
    // As InBox, in the box of half-size r around (x, y), cut to the image.
    int Around(int x, int y, int r, uint32_t rgb, int tolerance = 24) const {
        return InBox(std::max(x - r, 0), std::max(y - r, 0), std::min(x + r, s->w), std::min(y + r, s->h), rgb, tolerance);
    }

private:
    uint32_t Raw(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        return reinterpret_cast<const Uint32*>(row)[x];
    }
};

}  // namespace test
