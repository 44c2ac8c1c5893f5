/*
 * Averages the frame rate over an interval and prints it with three memory figures into a text
 * panel. Update sums one rate per frame until the countdown runs out, then stores the mean, clears
 * the sums and calls Show, which reads the memory anew.
 */
#include "developer/FPS.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace {

struct Memory {
    double inUse = 0, reserved = 0, resident = 0;  // bytes
};

Memory ReadMemory() {
    Memory m;
    const struct mallinfo2 info = mallinfo2();
    // Blocks obtained through mmap are counted in hblkhd, outside the arena, so both sums add it.
    m.inUse = static_cast<double>(info.uordblks + info.hblkhd);
    m.reserved = static_cast<double>(info.arena + info.hblkhd);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, residentPages = 0;
    if (statm >> pages >> residentPages) m.resident = static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE));
    return m;
}

}  // namespace

void FPS::Start() {
    engine::Time::SetTargetFrameRate(60);
    _timeLeft = updateInterval;
    Show();
}

void FPS::Update() {
    const float dt = engine::Time::UnscaledDeltaTime();
    _timeLeft -= dt;
    // A frame of zero length adds no rate, which avoids dividing by zero, yet still counts in
    // _frames. At time scale 1 a frame of 0.02 s adds 50.
    if (dt > 0.0f) _accum += engine::Time::TimeScale() / dt;
    ++_frames;
    if (_timeLeft > 0.0f) return;
    _fps = _frames > 0 ? _accum / static_cast<float>(_frames) : 0.0f;
    _timeLeft = updateInterval;
    _accum = 0.0f;
    _frames = 0;
    Show();
}

void FPS::Show() {
    if (!panel) return;
    const Memory m = ReadMemory();
    char buf[256];
    std::snprintf(buf, sizeof buf, "          %.2f FPS\nAllocatedMem = %.2f\nReservedMem = %.2f\nUsedReservedMem = %.2f", static_cast<double>(_fps),
                  m.inUse / m_KBSize, m.reserved / m_KBSize, m.resident / m_KBSize);
    panel->SetText(buf);
}
