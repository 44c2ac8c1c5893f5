/*
 * Clock::Get hands out the installed clock or, while none is set, one shared SystemClock built on
 * first use.
 */
#include "engine/system/Clock.h"

namespace engine {

std::chrono::system_clock::time_point SystemClock::WallNow() const {
    return std::chrono::system_clock::now();
}

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void ManualClock::Advance(double seconds) {
    mono_ += seconds;
    // The cast drops any fraction finer than a system clock tick, which mono_ keeps.
    wall_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
}

namespace {
const IClock* g_clock = nullptr;
}

const IClock& Clock::Get() {
    static SystemClock system;
    return g_clock ? *g_clock : system;
}

void Clock::Set(const IClock* clock) { g_clock = clock; }

}  // namespace engine
