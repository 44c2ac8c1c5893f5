#pragma once
// What a renderable draws through: the camera of the pass, the backend, and helpers that place
// sprites, nine-slice panels, colour fills, text and clipping given in the local units of a
// transform (world renderers pass their own transform, UI graphics their rect transform) onto
// window pixels. A null transform means world coordinates.
#include <memory>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class Transform;
class Sprite;
class SpriteAtlasCache;

// A sprite ready to draw: its texture and where it lies in it.
struct SpriteFrame {
    std::shared_ptr<RenderTexture> texture;  // nullptr: nothing to draw (yet)
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    int width = 0, height = 0;  // the sprite's size in pixels
    explicit operator bool() const { return texture != nullptr; }
};

// Nine-slice borders in sprite pixels.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class RenderContext {
public:
    RenderContext(IRenderBackend& backend, const Camera* camera, SpriteAtlasCache* atlases = nullptr);

    IRenderBackend& Backend() const { return backend_; }
    // The camera of this pass; nullptr in the overlay pass (world units are screen pixels).
    const Camera* GetCamera() const { return camera_; }
    Vector2 WorldToWindow(Vector3 world) const;

    // The texture and rectangle to draw a sprite with: its atlas when packed and arrived, else
    // its own image. An empty frame when there is no texture.
    SpriteFrame Resolve(Sprite& sprite) const;

    // The frame stretched over the rectangle `local` of `space` (y up; the frame's top edge at
    // the rectangle's top).
    void DrawSprite(const SpriteFrame& frame, const Transform* space, const Rect& local, Color color, const Material* material,
                    std::string_view label, bool flipX = false, bool flipY = false);
    // Nine-slice: borders keep `unitsPerPixel` local units per sprite pixel, the middle stretches;
    // borders wider than the rectangle shrink to fit.
    void DrawSliced(const SpriteFrame& frame, const SliceBorder& border, float unitsPerPixel, const Transform* space, const Rect& local,
                    Color color, const Material* material, std::string_view label);
    // A colour fill (or a mask material's darkening) over a local rectangle.
    void FillRect(const Transform* space, const Rect& local, Color color, const Material* material, std::string_view label);
    // How text that changes size on screen is rasterised: Exact draws at the on-screen size;
    // Stepped (world text under a zooming camera) rasterises at the nearest of fewer sizes (every
    // pixel up to 32, every 4 up to 96, every 8 above) and scales, so a zoom does not render every
    // label again on every frame.
    enum class TextRaster { Exact, Stepped };
    // One line of text; its line box's top-left at `localTopLeft`. The style's pixel size and
    // outline count `unitsPerStylePixel` local units each (1 for canvas units) and become
    // on-screen pixels by the space's vertical scale. Text is drawn upright (rotation is ignored).
    void DrawText(std::string_view text, const TextStyle& style, const Transform* space, Vector2 localTopLeft,
                  float unitsPerStylePixel = 1.0f, TextRaster raster = TextRaster::Exact);
    // Clips to the on-screen bounds of a local rectangle until the matching PopClip.
    void PushClip(const Transform* space, const Rect& local);
    void PopClip();

    // Window pixels per local unit of `space`, vertically (1 local unit = this many pixels).
    float PixelsPerUnit(const Transform* space) const;

private:
    struct Mapping {
        Vector2 origin, ex, ey;  // window position of local (0,0) and of the unit steps
        Vector2 operator()(float x, float y) const { return origin + ex * x + ey * y; }
    };
    Mapping Map(const Transform* space) const;
    void Quad(const Mapping& m, const RenderTexture* tex, float x0, float y0, float x1, float y1, Vector2 uv0, Vector2 uv1,
              Color color, const Material* material, std::string_view label, const Rect& localRect);

    IRenderBackend& backend_;
    const Camera* camera_;
    SpriteAtlasCache* atlases_;
    float scaleX_ = 1, scaleY_ = 1;  // window pixels per screen pixel
    float viewHeight_ = 0;           // screen pixels
};

}  // namespace engine
