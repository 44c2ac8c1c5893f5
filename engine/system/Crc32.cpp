/*
 * Computes CRC-32 with zlib; passing an earlier result to Crc32Update continues it over the next
 * bytes.
 */
#include "engine/system/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine {

uint32_t Crc32Update(uint32_t crc, std::string_view bytes) {
    uLong c = crc;
    const auto* p = reinterpret_cast<const Bytef*>(bytes.data());
    size_t left = bytes.size();
    while (left > 0) {
        // zlib takes the length as uInt, so longer input goes in chunks.
        const uInt n = static_cast<uInt>(std::min<size_t>(left, UINT_MAX));
        c = crc32(c, p, n);
        p += n;
        left -= n;
    }
    return static_cast<uint32_t>(c);
}

uint32_t Crc32(std::string_view bytes) { return Crc32Update(0, bytes); }

}  // namespace engine
