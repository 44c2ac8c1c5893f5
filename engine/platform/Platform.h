#pragma once
// The window and the event pump. Two backends: `sdl` (a real window; the mouse or a touch screen
// is the finger) and `null` (no window; events only come from an input script). One factory picks
// the backend.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct PlatformEvent {
    enum class Type { Quit, BackKey, Pause, Resume, PointerDown, PointerMove, PointerUp, Resized, TextInput, Backspace };
    Type type;
    float x = 0.0f, y = 0.0f;  // window pixels, origin top left (pointer events); new size (Resized)
    int pointer = 0;           // 0 for the mouse; finger ids from 1
    std::string text = {};     // TextInput: the typed characters, UTF-8
};

struct PlatformConfig {
    bool headless = false;
    std::string videoDriver;  // passed to SDL ("offscreen", "dummy", "x11", ...); empty: SDL's choice
    int width = 540;
    int height = 960;
    std::string title = "Puzzle Battle";
};

class IPlatform {
public:
    virtual ~IPlatform() = default;
    virtual const char* Name() const = 0;
    // Appends what happened since the last call.
    virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
    // Window size in pixels (the configured size for the null backend).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Sleeps until `seconds` have passed since the previous call (frame pacing); no-op headless.
    virtual void WaitFrame(double seconds) = 0;
    // Text entry on or off (a text field has the focus): while on, typed characters arrive as
    // TextInput events and the backspace key as Backspace. Off from the start.
    virtual void SetTextInput(bool) {}
};

// Makes the backend the configuration asks for; nullptr with `error` set when it cannot.
std::unique_ptr<IPlatform> CreatePlatform(const PlatformConfig& config, std::string* error);

}  // namespace engine
