#pragma once
// The asset key: CRC-32 of the UTF-8 bytes of a path or bundle file name. 0 stands for "no asset".
#include <cstdint>
#include <string_view>

#include "engine/system/Crc32.h"

namespace ABSystem {

class Crc32 {
public:
    static uint32_t GetCrc32(std::string_view text) { return engine::Crc32(text); }
};

}  // namespace ABSystem
