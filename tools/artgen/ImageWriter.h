#pragma once
// A tiny RGBA image for the placeholder generator, and its PNG file through the engine's encoder
// (sounds go straight to engine::EncodeWav).
#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

struct Image {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // 0xRRGGBBAA, row-major from the top
    Image(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height, 0) {}
    uint32_t& At(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

// 8-bit RGBA PNG bytes (engine::EncodePng: the same image always gives the same bytes).
std::string EncodePng(const Image& img);

}  // namespace artgen
