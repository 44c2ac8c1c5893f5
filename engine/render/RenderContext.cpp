/*
 * Converts drawing requests in a transform's local units into backend quads, text and clips in
 * window pixels. The constructor fixes the screen-to-window scale for one pass; WorldToWindow
 * applies it and turns y over, and Map samples the result at three points to get the mapping the
 * draws share. Images go through Resolve first, whose frame carries the texture and coordinates
 * that DrawSprite and DrawSliced use. The context keeps a reference and plain pointers, so the
 * backend, camera and atlas cache must outlive it.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlasCache.h"

namespace engine {

RenderContext::RenderContext(IRenderBackend& backend, const Camera* camera, SpriteAtlasCache* atlases)
    : backend_(backend), camera_(camera), atlases_(atlases) {
    const int w = camera ? camera->PixelWidth() : Screen::Width();
    const int h = camera ? camera->PixelHeight() : Screen::Height();
    // A 540 pixel wide screen on a 1080 pixel wide output gives a scale of 2. An empty screen size
    // falls back to 1, which avoids a division by zero.
    scaleX_ = w > 0 ? static_cast<float>(backend.OutputWidth()) / w : 1.0f;
    scaleY_ = h > 0 ? static_cast<float>(backend.OutputHeight()) / h : 1.0f;
    viewHeight_ = static_cast<float>(h);
}

Vector2 RenderContext::WorldToWindow(Vector3 world) const {
    const Vector2 s = camera_ ? camera_->WorldToScreenPoint(world).XY() : world.XY();
    // Screen y grows upwards and window y downwards: with a view 960 high and a scale of 1, screen
    // y 0 lands on window y 960.
    return {s.x * scaleX_, (viewHeight_ - s.y) * scaleY_};
}

// The origin and two unit steps describe the whole mapping as long as it is affine, so rotation,
// scale and shear carry over. Subtracting `o` leaves pure directions, which Mapping can multiply
// by any local x and y.
RenderContext::Mapping RenderContext::Map(const Transform* space) const {
    if (!space) {
        const Vector2 o = WorldToWindow({0, 0, 0});
        return {o, WorldToWindow({1, 0, 0}) - o, WorldToWindow({0, 1, 0}) - o};
    }
    const Vector3 p0 = space->TransformPoint({0, 0, 0});
    const Vector2 o = WorldToWindow(p0);
    return {o, WorldToWindow(space->TransformPoint({1, 0, 0})) - o, WorldToWindow(space->TransformPoint({0, 1, 0})) - o};
}

// The length of the step is used, not its y part, so a rotated space still reports its scale.
float RenderContext::PixelsPerUnit(const Transform* space) const { return Map(space).ey.Magnitude(); }

SpriteFrame RenderContext::Resolve(Sprite& sprite) const {
    SpriteFrame f;
    PixelRect r = sprite.Rect();
    // Each failure in this block, be it a missing atlas, frame or texture, falls through to the
    // sprite's own image below.
    if (sprite.IsPacked() && atlases_) {
        if (auto atlas = atlases_->Find(sprite.AtlasName())) {
            if (r.w <= 0 || r.h <= 0) {  // named by atlas and frame only: the sheet has its rectangle
                if (const auto* frame = atlas->FindFrame(sprite.Name())) r = frame->rect;
            }
            auto tex = std::dynamic_pointer_cast<RenderTexture>(atlas->GetTexture());
            if (tex && tex->Width() > 0 && tex->Height() > 0 && r.w > 0 && r.h > 0) {
                f.texture = tex;
                // Pixels become fractions of the sheet: x 64 and width 32 in a 256 pixel wide
                // texture give u from 0.25 to 0.375.
                f.uvMin = {static_cast<float>(r.x) / tex->Width(), static_cast<float>(r.y) / tex->Height()};
                f.uvMax = {static_cast<float>(r.x + r.w) / tex->Width(), static_cast<float>(r.y + r.h) / tex->Height()};
                f.width = r.w, f.height = r.h;
                return f;
            }
        }
    }
    if (sprite.Png().empty()) return f;
    auto tex = std::dynamic_pointer_cast<RenderTexture>(sprite.GetTexture());
    if (!tex || tex->Width() <= 0 || tex->Height() <= 0) return f;
    f.texture = tex;
    // A packed sprite's rectangle refers to the atlas sheet and would cut the wrong part out of
    // its own image, so the whole image is used with the default coordinates 0 to 1.
    if (sprite.IsPacked() || r.w <= 0 || r.h <= 0) {
        // Its own image is the sprite alone.
        f.width = tex->Width(), f.height = tex->Height();
        return f;
    }
    f.uvMin = {static_cast<float>(r.x) / tex->Width(), static_cast<float>(r.y) / tex->Height()};
    f.uvMax = {static_cast<float>(r.x + r.w) / tex->Width(), static_cast<float>(r.y + r.h) / tex->Height()};
    f.width = r.w, f.height = r.h;
    return f;
}

void RenderContext::Quad(const Mapping& m, const RenderTexture* tex, float x0, float y0, float x1, float y1, Vector2 uv0, Vector2 uv1,
                         Color color, const Material* material, std::string_view label, const Rect& localRect) {
    QuadDraw q;
    q.texture = tex;
    q.label = label;
    // Local y points up, so y1 is the top edge. The corner order has to agree with the
    // coordinates: uvMin belongs to the first corner and uvMax to the third.
    q.corners = {m(x0, y1), m(x1, y1), m(x1, y0), m(x0, y0)};
    q.uvMin = uv0;
    q.uvMax = uv1;
    q.color = color;
    q.material = material;
    q.localRect = localRect;
    backend_.DrawQuad(q);
}

void RenderContext::DrawSprite(const SpriteFrame& frame, const Transform* space, const Rect& local, Color color, const Material* material,
                               std::string_view label, bool flipX, bool flipY) {
    if (!frame) return;
    float x0 = local.XMin(), x1 = local.XMax(), y0 = local.YMin(), y1 = local.YMax();
    // Flipping swaps the corners and leaves the texture coordinates alone. `local` is passed on
    // unswapped, so the material's units do not flip with the image.
    if (flipX) std::swap(x0, x1);
    if (flipY) std::swap(y0, y1);
    Quad(Map(space), frame.texture.get(), x0, y0, x1, y1, frame.uvMin, frame.uvMax, color, material, label, local);
}

void RenderContext::DrawSliced(const SpriteFrame& frame, const SliceBorder& border, float unitsPerPixel, const Transform* space,
                               const Rect& local, Color color, const Material* material, std::string_view label) {
    if (!frame) return;
    if (border.IsZero() || frame.width <= 0 || frame.height <= 0)
        return DrawSprite(frame, space, local, color, material, label);
    const float w = local.XMax() - local.XMin(), h = local.YMax() - local.YMin();
    float l = std::max(0.0f, border.left) * unitsPerPixel, r = std::max(0.0f, border.right) * unitsPerPixel;
    float b = std::max(0.0f, border.bottom) * unitsPerPixel, t = std::max(0.0f, border.top) * unitsPerPixel;
    // Borders that do not fit shrink in proportion: 30 and 10 in a width of 20 give k = 0.5, so 15
    // and 5, and the middle column has no width left.
    if (l + r > w && l + r > 0) {
        const float k = w / (l + r);
        l *= k, r *= k;
    }
    if (b + t > h && b + t > 0) {
        const float k = h / (b + t);
        b *= k, t *= k;
    }
    const float xs[4] = {local.XMin(), local.XMin() + l, local.XMax() - r, local.XMax()};
    const float ys[4] = {local.YMin(), local.YMin() + b, local.YMax() - t, local.YMax()};
    // Texture coordinates: u left to right, v top to bottom (so the bottom row is the last).
    const float du = (frame.uvMax.x - frame.uvMin.x) / frame.width, dv = (frame.uvMax.y - frame.uvMin.y) / frame.height;
    // These use the full border sizes even when the drawn borders were shrunk above, so a corner
    // is squeezed and not cropped.
    const float us[4] = {frame.uvMin.x, frame.uvMin.x + std::max(0.0f, border.left) * du, frame.uvMax.x - std::max(0.0f, border.right) * du,
                         frame.uvMax.x};
    const float vs[4] = {frame.uvMax.y, frame.uvMax.y - std::max(0.0f, border.bottom) * dv, frame.uvMin.y + std::max(0.0f, border.top) * dv,
                         frame.uvMin.y};
    const Mapping m = Map(space);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Skips cells with no area, such as the column of an absent border or a middle that
            // was squeezed out.
            if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
            // `vs` runs from bottom to top like `ys`, so the cell's top edge is vs[j + 1] and goes
            // into the first coordinate pair.
            Quad(m, frame.texture.get(), xs[i], ys[j], xs[i + 1], ys[j + 1], {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, color, material, label,
                 Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]));
        }
    }
}

void RenderContext::FillRect(const Transform* space, const Rect& local, Color color, const Material* material, std::string_view label) {
    Quad(Map(space), nullptr, local.XMin(), local.YMin(), local.XMax(), local.YMax(), {0, 0}, {1, 1}, color, material, label, local);
}

void RenderContext::DrawText(std::string_view text, const TextStyle& style, const Transform* space, Vector2 localTopLeft,
                             float unitsPerStylePixel, TextRaster raster) {
    if (text.empty()) return;
    const Mapping m = Map(space);
    const float ppu = m.ey.Magnitude() * unitsPerStylePixel;
    const float exact = style.pixelSize * ppu;
    int size = static_cast<int>(std::lround(exact));
    // Text that rounds to less than one pixel is not drawn, which also keeps the division by
    // `size` below from meeting zero.
    if (size < 1) return;
    if (raster == TextRaster::Stepped && size > 32) {
        // An exact size of 49 uses step 4: 49 / 4 rounds to 12, so the text is rasterised at 48
        // and scaled by about 1.02.
        const int step = size > 96 ? 8 : 4;
        size = std::max(32, static_cast<int>(std::lround(exact / step)) * step);
    }
    TextDraw t;
    t.text = text;
    t.style = style;
    t.style.pixelSize = size;
    t.scale = exact / static_cast<float>(size);
    // Exact text takes the rounded size as it is, 24 for 23.6, so its glyphs are not resampled.
    // This has to precede the outline, which divides by the final scale.
    if (raster == TextRaster::Exact) t.scale = 1.0f;
    // The backend enlarges the run by `scale`, so the outline is divided by it beforehand. A
    // requested outline keeps at least one pixel and does not vanish in small text.
    t.style.outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * ppu / t.scale))) : 0;
    t.position = m(localTopLeft.x, localTopLeft.y);
    backend_.DrawText(t);
}

void RenderContext::PushClip(const Transform* space, const Rect& local) {
    const Mapping m = Map(space);
    // All four corners are needed because the space may be rotated: a unit square turned by 45
    // degrees has bounds about 1.41 wide, which two opposite corners would miss.
    const Vector2 c[4] = {m(local.XMin(), local.YMin()), m(local.XMax(), local.YMin()), m(local.XMax(), local.YMax()),
                          m(local.XMin(), local.YMax())};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    backend_.PushClip(Rect::MinMaxRect(x0, y0, x1, y1));
}

void RenderContext::PopClip() { backend_.PopClip(); }

}  // namespace engine
