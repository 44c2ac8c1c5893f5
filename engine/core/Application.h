#pragma once
// Application-level events as game code sees them: the back key (Escape on the desktop, the
// Android back key on a phone), pause and resume, and quitting.
namespace engine {

class Application {
public:
    // True during the frame in which the back key went down.
    static bool BackKeyDown() { return backKeyDown_; }
    static bool IsPaused() { return paused_; }
    // Asks the run to end after the current frame, through the normal quit path.
    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }

    // Called by the frame driver.
    static void SetBackKeyDown(bool down) { backKeyDown_ = down; }
    static void SetPaused(bool paused) { paused_ = paused; }
    static void Reset() { backKeyDown_ = paused_ = quitRequested_ = false; }

private:
    static inline bool backKeyDown_ = false;
    static inline bool paused_ = false;
    static inline bool quitRequested_ = false;
};

}  // namespace engine
