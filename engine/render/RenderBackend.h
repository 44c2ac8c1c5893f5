#pragma once
// The drawing backend under the render system. Two kinds: `sdl` (an SDL 2D renderer, hardware or
// software, on the platform's window) and `null` (draws nothing and records every call, for tests
// and headless runs). Everything here is in window pixels with the origin at the top left and y
// down; cameras and the render context turn world and canvas units into these.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Material;
class IPlatform;

// A texture made by a backend, with its pixel size. `Owner` tells which backend made it: a
// backend skips textures of another one (a sprite that outlived the renderer that drew it).
class RenderTexture : public Texture {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    const void* Owner() const { return owner_; }

protected:
    RenderTexture(const void* owner, std::string name, int width, int height)
        : owner_(owner), name_(std::move(name)), width_(width), height_(height) {}

private:
    const void* owner_;
    std::string name_;
    int width_, height_;
};

// How a run of text looks. Sizes are window pixels here; the render context scales them.
struct TextStyle {
    int font = 0;         // FontLibrary font id; 0 is the default CJK font
    int pixelSize = 24;   // em size
    bool bold = false;
    Color color = Color::White();
    int outline = 0;      // outline thickness in pixels; 0 draws none
    Color outlineColor = Color::Black();
};

struct QuadDraw {
    const RenderTexture* texture = nullptr;  // nullptr fills the quad with the colour
    std::string_view label;                  // what is drawn (sprite name); the null backend records it
    // The image's top-left, top-right, bottom-right and bottom-left corners, window pixels.
    std::array<Vector2, 4> corners{};
    Vector2 uvMin{0, 0}, uvMax{1, 1};  // texture coordinates (0..1, v down) at top-left and bottom-right
    Color color = Color::White();      // tint and alpha
    const Material* material = nullptr;
    // The quad in the units of the material's parameters: (x, y) at the bottom-left corner,
    // (x + width, y + height) at the top-right one (y up).
    Rect localRect{0, 0, 1, 1};
};

// One line of text; `position` is the top-left of its line box (window pixels). The run is
// rasterised at the style's pixel size and drawn `scale` times that size.
struct TextDraw {
    std::string_view text;  // UTF-8, one line
    TextStyle style;
    Vector2 position;
    float scale = 1.0f;
};

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    // "sdl", "sdl-software" or "null".
    virtual const char* Name() const = 0;
    // Drawable size in pixels (the window's, or the configured size headless).
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;

    // Starts a frame cleared to `clear`.
    virtual void BeginFrame(Color clear) = 0;
    // A camera's part of the frame (`cameraName` is its object's name, "" for the overlay pass):
    // its viewport in window pixels, cleared to `clear` when given. Resets clipping.
    virtual void BeginView(std::string_view cameraName, const Rect& viewport, std::optional<Color> clear) = 0;
    virtual void DrawQuad(const QuadDraw& quad) = 0;
    virtual void DrawText(const TextDraw& text) = 0;
    // Clipping nests: each rectangle (window pixels) is intersected with the current one.
    virtual void PushClip(const Rect& pixels) = 0;
    virtual void PopClip() = 0;
    // Ends the frame and shows it.
    virtual void EndFrame() = 0;

    // Writes the last frame shown as a PNG; false with `error` set when it cannot.
    virtual bool SaveScreenshot(const std::string& path, std::string* error) = 0;
    // A texture from PNG bytes; nullptr (logged, naming it) when they do not decode.
    virtual std::shared_ptr<RenderTexture> CreateTexture(std::string_view png, const std::string& name) = 0;
};

struct RenderConfig {
    bool software = false;       // go straight to the software renderer
    bool vsync = false;
    Color clearColor = Color::Black();
    int width = 540, height = 960;  // headless output size
};

// Picks the backend for the platform: the sdl one on an SDL window (hardware renderer, falling
// back to the software renderer with a logged warning), the null one otherwise. nullptr with
// `error` set when no renderer can be made on the window.
std::unique_ptr<IRenderBackend> CreateRenderBackend(IPlatform& platform, const RenderConfig& config, std::string* error);

}  // namespace engine
