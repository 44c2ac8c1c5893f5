#pragma once
// PNG files made in memory: 8-bit RGBA, no filter, zlib level 9. The same pixels always give the
// same bytes (no time or other varying chunk), so generated art is byte-stable run to run. Used by
// the placeholder art generator and by tests that need real PNG files; the renderer reads them
// back through SDL_image.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The PNG file of a width x height image; `rgba` holds 4 bytes (R, G, B, A) per pixel, row-major
// from the top, width * height * 4 bytes in all.
std::string EncodePng(int width, int height, std::string_view rgba);

}  // namespace engine
