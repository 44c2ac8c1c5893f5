#pragma once
// Touches as game code sees them, one list per frame. The mouse is finger 0 (while a button is
// held); touch-screen fingers keep the ids the platform gives them.
//
// The frame driver feeds it: BeginFrame() once at the start of every frame, then PushPointer() for
// every pointer event the platform reported since the previous frame. Every touch shows each phase
// it passes through for at least one frame: a press and release inside one frame is seen as Began
// in that frame and Ended in the next, so no tap is lost.
//
// Positions are screen pixels, origin bottom left, y up (see engine/render/Screen.h).
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels
    Vector2 deltaPosition;  // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// What the platform reports about one pointer.
enum class PointerPhase { Down, Move, Up, Cancel };

class Input {
public:
    // Touches of this frame, oldest first; a touch stays one frame after it ended.
    static int TouchCount() { return static_cast<int>(touches_.size()); }
    // A default touch (phase Cancelled, id -1) for an index out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches() { return touches_; }
    // The touch with that finger id this frame, or nullptr.
    static const Touch* FindTouch(int fingerId);

    // Text typed this frame, UTF-8, in the order typed; each backspace is one '\b'.
    static const std::string& InputString() { return inputString_; }
    // Whether a text field wants typed text (the frame driver turns the platform's text entry on
    // or off to match after each frame).
    static bool TextEntry() { return textEntry_; }
    static void SetTextEntry(bool on) { textEntry_ = on; }

    // --- fed by the frame driver ---
    // Drops the touches that ended last frame, marks the others stationary, then applies the
    // events held back from the previous frame. Clears the typed text.
    static void BeginFrame();
    // Typed characters of this frame ("\b" for a backspace).
    static void PushText(std::string_view text) { inputString_ += text; }
    // x, y: the screen point (origin bottom left, y up; the frame driver flips the platform's
    // window pixels, whose y runs down from the top).
    static void PushPointer(PointerPhase phase, float x, float y, int pointerId);
    // Ends every touch as cancelled (the application lost focus or went to the background).
    static void CancelAll();
    // Back to no touches at all (tests, start of a run).
    static void Reset();

private:
    struct Event {
        PointerPhase phase;
        Vector2 position;
        int id;
    };
    static Touch* Find(int id);
    // False when the event cannot be applied in this frame without hiding a phase.
    static bool Apply(const Event& e);

    static inline std::vector<Touch> touches_;
    static inline std::vector<Event> deferred_;
    static inline std::string inputString_;
    static inline bool textEntry_ = false;
};

}  // namespace engine
