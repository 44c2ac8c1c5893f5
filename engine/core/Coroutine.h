#pragma once
// Routines spread over frames (C++20 coroutines). A routine runs at once up to its first wait,
// then resumes in the scene's coroutine phase when its wait is over. It belongs to a component and
// stops (its frame is destroyed) when that component's object is destroyed or deactivated.
//
//   engine::Routine Blink(...) {
//       co_await engine::WaitSeconds{0.5f};
//       co_await engine::WaitUntil{[&] { return done; }};
//       co_await engine::WaitFrame{};
//       co_await Other();               // runs a nested routine to its end
//   }
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct WaitFrame {};
struct WaitSeconds {
    float seconds;  // game time (scaled)
};
struct WaitSecondsRealtime {
    float seconds;  // unscaled time
};
struct WaitUntil {
    std::function<bool()> condition;  // checked at once, then once per frame
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frame, GameTime, RealTime, Condition, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0.0;
        uint64_t frame = 0;
        std::function<bool()> condition;
        Handle child{};
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitFrame);
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitSecondsRealtime w);
        struct ConditionAwaiter {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ConditionAwaiter await_transform(WaitUntil w);
        struct ChildAwaiter {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        // Takes ownership of the nested routine; it is destroyed with its parent.
        ChildAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(h_); }
    bool Done() const { return !h_ || h_.done(); }
    // Runs the routine if its wait is over. Returns true while it still has work. Rethrows an
    // exception that escaped the routine.
    bool Step();

private:
    explicit Routine(Handle h) : h_(h) {}
    void Destroy() {
        if (h_) {
            DestroyChildren(h_);
            h_.destroy();
            h_ = {};
        }
    }
    static void DestroyChildren(Handle h);
    static bool StepHandle(Handle h);
    static bool Ready(promise_type& p);
    Handle h_{};
};

}  // namespace engine
