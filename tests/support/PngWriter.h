/*
 * Packs the colours a callback gives for each pixel into one byte string for the encoder; a solid
 * image uses a constant callback.
 */
#pragma once
// Real PNG bytes for tests (RGBA, 8 bits per channel), through the engine's encoder.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/assets/PngEncoder.h"

namespace test {

struct Rgba {
    uint8_t r, g, b, a;
};

inline std::string EncodePng(int w, int h, const std::function<Rgba(int x, int y)>& pixel) {
    std::string rgba;
    rgba.reserve(static_cast<size_t>(w) * h * 4);
    // Row by row, so pixel (x, y) starts at byte (y * w + x) * 4: with w = 3, pixel (1, 2) starts
    // at 28.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba p = pixel(x, y);
            rgba.push_back(static_cast<char>(p.r)), rgba.push_back(static_cast<char>(p.g));
            rgba.push_back(static_cast<char>(p.b)), rgba.push_back(static_cast<char>(p.a));
        }
    return engine::EncodePng(w, h, rgba);
}

inline std::string SolidPng(int w, int h, Rgba c) {
    return EncodePng(w, h, [c](int, int) { return c; });
}

}  // namespace test
