#pragma once
// Wall clock and monotonic clock behind one injectable interface. Game code reads the wall clock
// through Clock::Get() only, so tests can pin the date and the hour.
#include <chrono>

namespace engine {

class IClock {
public:
    virtual ~IClock() = default;
    // Wall-clock time (UTC instant).
    virtual std::chrono::system_clock::time_point WallNow() const = 0;
    // Seconds on a steady clock, for stopwatches and frame pacing.
    virtual double MonotonicSeconds() const = 0;
};

class SystemClock final : public IClock {
public:
    std::chrono::system_clock::time_point WallNow() const override;
    double MonotonicSeconds() const override;
};

// A clock that only moves when told to.
class ManualClock final : public IClock {
public:
    std::chrono::system_clock::time_point WallNow() const override { return wall_; }
    double MonotonicSeconds() const override { return mono_; }
    void SetWall(std::chrono::system_clock::time_point t) { wall_ = t; }
    void Advance(double seconds);

private:
    std::chrono::system_clock::time_point wall_{};
    double mono_ = 0.0;
};

class Clock {
public:
    static const IClock& Get();
    // nullptr restores the system clock. The caller keeps ownership.
    static void Set(const IClock* clock);
};

// Installs a clock for the lifetime of the scope.
class ScopedClock {
public:
    explicit ScopedClock(const IClock& clock) { Clock::Set(&clock); }
    ~ScopedClock() { Clock::Set(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

}  // namespace engine
