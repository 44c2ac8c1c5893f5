#pragma once
// How one item of a TextFormatter format is written.
#include <cstdint>

namespace Extend::Formatter {

struct FormatSpec {
    // Field width in characters, blanks on the left; for texts a negative width left-aligns.
    int32_t argWidth = 0;
    // Pad the integer part to integerWidth with zeros instead of blanks.
    bool leadingZero = false;
    // Least number of integer digits.
    int32_t integerWidth = 0;
    // Decimals of a float; 0 means the default of 2.
    int32_t fractWidth = 0;
};

}  // namespace Extend::Formatter
