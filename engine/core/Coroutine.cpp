/*
 * Each co_await in a routine goes through an await_transform overload, which notes in the promise
 * what the routine waits for. Step later calls StepHandle, which goes down the chain of nested
 * children, asks Ready about the innermost wait and resumes that frame when it is over. An error
 * kept in a child's promise moves up the chain until Step rethrows it.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/Time.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(WaitFrame) {
    wait = WaitKind::Frame;
    frame = Time::FrameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    wait = WaitKind::GameTime;
    until = Time::GameTimeExact() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSecondsRealtime w) {
    wait = WaitKind::RealTime;
    until = Time::UnscaledTime() + w.seconds;
    return {};
}

Routine::promise_type::ConditionAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    if (!w.condition || w.condition()) {
        wait = WaitKind::None;
        return {true};
    }
    wait = WaitKind::Condition;
    condition = std::move(w.condition);
    return {false};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    Handle h = std::exchange(child.h_, {});
    if (!h) return {true};
    // The child runs at once up to its first wait, like a routine started directly.
    if (!StepHandle(h)) {
        // The error is copied out before destroy frees the promise that holds it. The rethrow
        // happens inside the awaiting routine's body, which can catch it.
        std::exception_ptr e = h.promise().error;
        DestroyChildren(h);
        h.destroy();
        if (e) std::rethrow_exception(e);
        return {true};
    }
    wait = WaitKind::Child;
    this->child = h;
    return {false};
}

bool Routine::Ready(promise_type& p) {
    switch (p.wait) {
        case WaitKind::None: return true;
        // Strictly greater, so a wait begun in frame 10 ends in frame 11 at the earliest, even if
        // the routine is stepped again in frame 10.
        case WaitKind::Frame: return Time::FrameCount() > p.frame;
        case WaitKind::GameTime: return Time::GameTimeExact() >= p.until;
        case WaitKind::RealTime: return Time::UnscaledTime() >= p.until;
        case WaitKind::Condition: return !p.condition || p.condition();
        case WaitKind::Child: return false;
    }
    return true;
}

bool Routine::StepHandle(Handle h) {
    promise_type& p = h.promise();
    if (h.done()) return false;
    if (p.wait == WaitKind::Child) {
        if (StepHandle(p.child)) return true;
        std::exception_ptr e = p.child.promise().error;
        DestroyChildren(p.child);
        p.child.destroy();
        p.child = {};
        // With the wait cleared, a parent whose child has just finished passes Ready below and
        // resumes in this same step.
        p.wait = WaitKind::None;
        if (e) {
            p.error = e;
            return false;
        }
    }
    if (!Ready(p)) return true;
    // Cleared before the resume, because the body may set its next wait while it runs.
    p.wait = WaitKind::None;
    p.condition = nullptr;
    h.resume();
    return !h.done();
}

bool Routine::Step() {
    if (!h_) return false;
    bool more = StepHandle(h_);
    if (!more && h_.promise().error) {
        std::exception_ptr e = std::exchange(h_.promise().error, nullptr);
        std::rethrow_exception(e);
    }
    return more;
}

void Routine::DestroyChildren(Handle h) {
    Handle c = std::exchange(h.promise().child, {});
    if (c) {
        DestroyChildren(c);
        c.destroy();
    }
}

}  // namespace engine
