#pragma once
// CRC-32 in its common reflected form (polynomial 0xEDB88320, as zlib and PNG use it).
#include <cstdint>
#include <string_view>

namespace engine {

// CRC-32 of the bytes; the empty text gives 0.
uint32_t Crc32(std::string_view bytes);
// Continues a running CRC-32 over more bytes (start from 0).
uint32_t Crc32Update(uint32_t crc, std::string_view bytes);

}  // namespace engine
