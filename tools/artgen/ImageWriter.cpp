/*
 * Shifts each pixel word into four bytes, red first and alpha last, so the encoder's input does
 * not depend on the machine's byte order.
 */
#include "ImageWriter.h"

#include "engine/assets/PngEncoder.h"

namespace artgen {

std::string EncodePng(const Image& img) {
    std::string rgba;
    rgba.reserve(img.px.size() * 4);
    for (const uint32_t p : img.px) {
        rgba.push_back(static_cast<char>(p >> 24));
        rgba.push_back(static_cast<char>(p >> 16));
        rgba.push_back(static_cast<char>(p >> 8));
        rgba.push_back(static_cast<char>(p));
    }
    return engine::EncodePng(img.w, img.h, rgba);
}

}  // namespace artgen
