/*
 * Turns SDL's event queue into PlatformEvents and holds the frame rate against real time. Create
 * works in a fixed order, hints, then video, then the window, and hands out an object only when
 * all of it worked. PollEvents is where input enters; its two flags, one for minimised and one for
 * text entry, decide which SDL events are passed on.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/system/Clock.h"
#include "engine/system/Log.h"

namespace engine {

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const PlatformConfig& config, std::string* error) {
    // Has to precede SDL_InitSubSystem, which is where SDL picks the video driver.
    if (!config.videoDriver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, config.videoDriver.c_str());
    // Fingers arrive as finger events; the mouse stands in for one finger on the desktop.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    auto p = std::unique_ptr<SdlPlatform>(new SdlPlatform());
    p->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                  config.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!p->window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    p->lastFrame_ = p->pace_.MonotonicSeconds();
    // SDL starts with text input on for desktop windows; it stays off until a field is focused.
    SDL_StopTextInput();
    Log::Info(std::string("window opened on the video driver ") + SDL_GetCurrentVideoDriver());
    return p;
}

SdlPlatform::~SdlPlatform() {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    using T = PlatformEvent::Type;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: out.push_back({T::Quit}); break;
            case SDL_KEYDOWN:
                // Auto-repeat is dropped here, so a held key gives one BackKey.
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    out.push_back({T::BackKey});
                else if (textInput_ && e.key.keysym.sym == SDLK_BACKSPACE)
                    out.push_back({T::Backspace});  // held down it repeats, as editors do
                break;
            case SDL_TEXTINPUT:
                if (textInput_) {
                    PlatformEvent typed{T::TextInput};
                    // Copied into the event's own string, since the next SDL_PollEvent overwrites
                    // `e`.
                    typed.text = e.text.text;
                    out.push_back(std::move(typed));
                }
                break;
            case SDL_WINDOWEVENT:
                // The flag lets Pause through only on the change to minimised and Resume only
                // after a Pause, so the two strictly alternate.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
                    minimised_ = true;
                    out.push_back({T::Pause});
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && minimised_) {
                    minimised_ = false;
                    out.push_back({T::Resume});
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    out.push_back({T::Resized, static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)});
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL derives from touches are skipped: the finger cases below
                // report the same touch, and it would count twice.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    out.push_back({T::PointerDown, static_cast<float>(e.button.x), static_cast<float>(e.button.y), 0});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    out.push_back({T::PointerUp, static_cast<float>(e.button.x), static_cast<float>(e.button.y), 0});
                break;
            case SDL_MOUSEMOTION:
                // Moves count only while the left button is held; plain hovering gives nothing.
                if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
                    out.push_back({T::PointerMove, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), 0});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const T type = e.type == SDL_FINGERDOWN ? T::PointerDown : e.type == SDL_FINGERUP ? T::PointerUp : T::PointerMove;
                // SDL gives finger positions as fractions of the window, so 0.5 across a window
                // 540 wide becomes 270. Ids are folded modulo 1000 and moved up by one, which
                // keeps 0 for the mouse: finger 0 gives 1, finger 1005 gives 6.
                out.push_back({type, e.tfinger.x * static_cast<float>(Width()), e.tfinger.y * static_cast<float>(Height()),
                               static_cast<int>(e.tfinger.fingerId % 1000) + 1});
                break;
            }
            default: break;
        }
    }
}

int SdlPlatform::Width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int SdlPlatform::Height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

// Does nothing when the state is unchanged. The flag starts as false, so a first call with false
// never reaches SDL; that is why Create stops text input itself.
void SdlPlatform::SetTextInput(bool on) {
    if (on == textInput_) return;
    textInput_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Stores the target rather than the wake-up time, so a small overrun is made up by a shorter next
// wait. With 0.02 s frames and the last one at 1.00, waking at 1.03 stores 1.02 and the next
// target is 1.04; waking at 1.05 is more than a frame late, so 1.05 itself is stored.
void SdlPlatform::WaitFrame(double seconds) {
    const double target = lastFrame_ + seconds;
    double now = pace_.MonotonicSeconds();
    if (now < target) {
        SDL_Delay(static_cast<Uint32>((target - now) * 1000.0));
        now = pace_.MonotonicSeconds();
    }
    // After a long stall do not try to catch up.
    lastFrame_ = now - target > seconds ? now : target;
}

}  // namespace engine
