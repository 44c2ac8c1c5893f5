#pragma once
// The moments that may start an in-level tutorial script.
#include <cstdint>

enum class EGuideTrigger : int32_t {
    LevelStart = 0,  // the level's start state was entered
};
