#pragma once
// Where a tutorial focus points: a board-space position seen through the board camera, or a
// screen element's world position. The overlay declares it as GuideUI::EFocusType.
#include <cstdint>

namespace Guide {

enum class EFocusType : int32_t {
    InScene = 0,
    InUI = 1,
};

}  // namespace Guide
