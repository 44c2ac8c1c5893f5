#pragma once
// Frame time as game code sees it. The frame loop advances it once per frame; tests advance it
// by hand. All values are in seconds.
#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    uint64_t frameCount = 0;
    float fixedDeltaTime = 0.02f;
    int targetFrameRate = -1;
};
}  // namespace detail

class Time {
public:
    // Scaled time of the last frame (0 while the time scale is 0).
    static float DeltaTime() { return s_.deltaTime; }
    static float UnscaledDeltaTime() { return s_.unscaledDeltaTime; }
    // Scaled game time since start; stops while the time scale is 0.
    static float GameTime() { return static_cast<float>(s_.gameTime); }
    static double GameTimeExact() { return s_.gameTime; }
    static float UnscaledTime() { return static_cast<float>(s_.unscaledTime); }
    static float TimeScale() { return s_.timeScale; }
    static void SetTimeScale(float scale) { s_.timeScale = scale < 0.0f ? 0.0f : scale; }
    // Frames begun since start (the first frame is frame 1).
    static uint64_t FrameCount() { return s_.frameCount; }
    static float FixedDeltaTime() { return s_.fixedDeltaTime; }
    static void SetFixedDeltaTime(float dt) { s_.fixedDeltaTime = dt; }
    static int TargetFrameRate() { return s_.targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_.targetFrameRate = fps; }

    // Begins a frame that lasted `unscaledDt` seconds.
    static void BeginFrame(double unscaledDt);
    // Back to the state at start-up.
    static void Reset();

private:
    using State = detail::TimeState;
    static inline State s_{};
};

}  // namespace engine
