#pragma once
// Touch queries of the board's path input, on touch 0 only.
#include "engine/math/Vector.h"

class MouseEvent {
public:
    // Screen position of touch 0 (z 0), or (0,0,0) without a touch.
    static engine::Vector3 Position();
    // Touch 0 has just begun.
    static bool IsPointDown();
    // At least one touch exists (moving or not).
    static bool IsPointMove();
    // Touch 0 has ended or was cancelled.
    static bool IsPointUp();
    // A screen-UI raycast at the pointer position hits anything; false without an event system.
    static bool IsTouchedGUIObjects();
};
