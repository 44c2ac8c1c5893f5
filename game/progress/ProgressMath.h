#pragma once
// Arithmetic of the progression rules that never overflows: a count saturates at the ends of its
// range and a date-time stops at the minimum or maximum date-time instead of failing.
#include <cstdint>
#include <limits>

#include "engine/system/DateTime.h"

namespace ProgressMath {

// a + b, saturated to the 32-bit signed range.
inline int32_t SaturatingAdd(int32_t a, int64_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

// t + span, kept within the minimum and maximum date-time; the kind stays.
inline engine::DateTime AddClamped(const engine::DateTime& t, engine::TimeSpan span) {
    const int64_t ticks = t.Ticks();
    const int64_t delta = span.Ticks();
    int64_t result;
    if (delta > 0 && ticks > engine::DateTime::MaxTicks - delta) {
        result = engine::DateTime::MaxTicks;
    } else if (delta < 0 && ticks + delta < 0) {  // ticks >= 0: the sum cannot overflow
        result = 0;
    } else {
        result = ticks + delta;
    }
    return engine::DateTime(result, t.Kind());
}

// The latest representable date-time (the empty queue's "first unlock time").
inline engine::DateTime MaxDateTime() { return engine::DateTime(engine::DateTime::MaxTicks); }

}  // namespace ProgressMath
