/*
 * Packs RGBA pixels into a complete PNG held in a string. The rows are collected first, deflated
 * as one block, then written between the header and end chunks, each framed with its length and
 * checksum.
 */
#include "engine/assets/PngEncoder.h"

#include <zlib.h>

#include "engine/system/Crc32.h"

namespace engine {

namespace {

void Be32(std::string& out, uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    Be32(out, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so those two are joined first.
    std::string body(type, 4);
    body += data;
    out += body;
    Be32(out, Crc32(body));
}

}  // namespace

std::string EncodePng(int width, int height, std::string_view rgba) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::string raw;
    raw.reserve(static_cast<size_t>(height) * (row + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        raw.append(rgba.substr(static_cast<size_t>(y) * row, row));
    }
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    std::string z(zlen, '\0');
    compress2(reinterpret_cast<Bytef*>(z.data()), &zlen, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 9);
    // compress2 has put the real size in zlen; without the cut, the unused rest of the worst-case
    // buffer would end up in IDAT.
    z.resize(zlen);

    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    Be32(ihdr, static_cast<uint32_t>(width));
    Be32(ihdr, static_cast<uint32_t>(height));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, deflate, no filter, no interlace
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", "");
    return out;
}

}  // namespace engine
