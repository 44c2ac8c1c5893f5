/*
 * Turns pointer events into touches that keep a steady phase for game code to read during a frame.
 * PushPointer applies an event at once or holds it back when it would hide a phase not yet seen;
 * BeginFrame retires ended touches, resets the rest and replays what was held.
 */
#include "engine/input/Input.h"

#include <algorithm>


namespace engine {
namespace {

bool IsOver(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Cancelled; }

}  // namespace

Touch Input::GetTouch(int index) {
    // A bad index gives a cancelled touch with finger -1.
    if (index < 0 || index >= TouchCount()) return Touch{-1, {}, {}, TouchPhase::Cancelled};
    return touches_[static_cast<std::size_t>(index)];
}

const Touch* Input::FindTouch(int fingerId) { return Find(fingerId); }

Touch* Input::Find(int id) {
    for (Touch& t : touches_)
        if (t.fingerId == id) return &t;
    return nullptr;
}

void Input::BeginFrame() {
    inputString_.clear();
    // Ended touches go before the replay, so a held Down of the same finger can begin a new touch.
    std::erase_if(touches_, [](const Touch& t) { return IsOver(t.phase); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Event> held;
    // Swapped out because the loop refills deferred_. Down, Up, Down in one frame shows Began,
    // then Ended in the next frame, then Began again in the third.
    held.swap(deferred_);
    for (const Event& e : held) {
        const bool waiting = std::any_of(deferred_.begin(), deferred_.end(), [&](const Event& d) { return d.id == e.id; });
        if (waiting || !Apply(e)) deferred_.push_back(e);
    }
}

void Input::PushPointer(PointerPhase phase, float x, float y, int pointerId) {
    const Event e{phase, {x, y}, pointerId};
    // Keep the order of events per pointer: once one is held back, the rest wait behind it.
    const bool waiting = std::any_of(deferred_.begin(), deferred_.end(), [&](const Event& d) { return d.id == pointerId; });
    if (waiting || !Apply(e)) deferred_.push_back(e);
}

// Returns false when the event must wait for a later frame.
bool Input::Apply(const Event& e) {
    Touch* t = Find(e.id);
    switch (e.phase) {
    case PointerPhase::Down:
        if (!t) {
            touches_.push_back(Touch{e.id, e.position, {}, TouchPhase::Began});
            return true;
        }
        if (IsOver(t->phase)) return false;  // the same finger again: next frame
        [[fallthrough]];                     // a down without the up before it: a move
    case PointerPhase::Move:
        if (!t || IsOver(t->phase)) return true;  // hover or a late move: nothing to report
        if (!(t->position == e.position)) {
            // Several moves in one frame add up, and a touch that has just begun stays Began.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        }
        return true;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
        if (!t || IsOver(t->phase)) return true;
        if (t->phase == TouchPhase::Began) return false;  // let Began be seen first
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = e.phase == PointerPhase::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
        return true;
    }
    return true;
}

void Input::CancelAll() {
    // A touch still in Began gets its cancel only at the next BeginFrame, as PushPointer holds it
    // back.
    std::vector<Touch> snapshot = touches_;
    for (const Touch& t : snapshot)
        if (!IsOver(t.phase))
            PushPointer(PointerPhase::Cancel, t.position.x, t.position.y, t.fingerId);
}

void Input::Reset() {
    touches_.clear();
    deferred_.clear();
    inputString_.clear();
    textEntry_ = false;
}

}  // namespace engine
