#pragma once
// Makes real PNG bytes for tests (RGBA, 8 bits per channel) with zlib.
#include <zlib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace test {

struct Rgba {
    uint8_t r, g, b, a;
};

inline std::string EncodePng(int w, int h, const std::function<Rgba(int x, int y)>& pixel) {
    auto be32 = [](std::string& s, uint32_t v) {
        for (int i = 3; i >= 0; --i) s.push_back(static_cast<char>((v >> (i * 8)) & 0xFF));
    };
    auto chunk = [&](std::string& out, const char* type, const std::string& data) {
        be32(out, static_cast<uint32_t>(data.size()));
        std::string body = std::string(type, 4) + data;
        out += body;
        be32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
    };
    std::string raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < w; ++x) {
            Rgba p = pixel(x, y);
            raw.push_back(static_cast<char>(p.r)), raw.push_back(static_cast<char>(p.g));
            raw.push_back(static_cast<char>(p.b)), raw.push_back(static_cast<char>(p.a));
        }
    }
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    std::vector<Bytef> z(zlen);
    compress(z.data(), &zlen, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    be32(ihdr, static_cast<uint32_t>(w));
    be32(ihdr, static_cast<uint32_t>(h));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", std::string(reinterpret_cast<const char*>(z.data()), zlen));
    chunk(out, "IEND", "");
    return out;
}

inline std::string SolidPng(int w, int h, Rgba c) {
    return EncodePng(w, h, [c](int, int) { return c; });
}

}  // namespace test
