/*
 * Holds the one static array that StringFormatter formats into, reused by every call.
 */
#include "framework/helpers/StringFormatter.h"

#include <array>

std::span<char> StringFormatter::Buffer() {
    static std::array<char, kBufferSize> _buf;
    return _buf;
}
