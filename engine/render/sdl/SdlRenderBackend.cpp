/*
 * Draws frames with an SDL renderer, in hardware or software. A frame runs from BeginFrame through
 * views, quads, texts and clips to EndFrame; in hardware it goes into a target texture, which
 * EndFrame copies to the window and SaveScreenshot reads back. The backend and its textures share
 * one SdlDevice, so a texture that outlives the backend still finds the device, with its renderer
 * gone. Grey variants, hole shapes and text runs are made on first use and cached, and only the
 * text runs are evicted while the backend lives.
 */
#include "engine/render/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

constexpr uint64_t kTextKeepFrames = 120;  // a run not drawn for this long is dropped
// TextTexture evicts before adding a run at this size, so the cache never holds more entries than
// this.
constexpr size_t kTextCacheLimit = 4096;

// Rounds to the nearest step after clamping: 0.5 becomes 128, and anything above 1 becomes 255.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_FRect ToSdl(const Rect& r) { return {r.XMin(), r.YMin(), r.XMax() - r.XMin(), r.YMax() - r.YMin()}; }

// Float rounding can leave matching corners a hair apart, so a gap under a hundredth of a pixel
// counts as none.
bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// Rectangles that do not meet give an empty one, not a negative size: spans 0..10 and 20..30 give
// 20..20. ApplyClip then treats it as clipping everything away.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void DestroyTexture(SDL_Texture*& t) {
    if (t) SDL_DestroyTexture(t);
    t = nullptr;
}

}  // namespace

// ---- device and textures ----

void SdlDevice::Shutdown() {
    // Textures go before the renderer, since SDL destroys a renderer's remaining textures with it
    // and the handles would dangle. Release does not alter the set being walked here.
    for (SdlTexture* t : textures) t->Release();
    textures.clear();
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
}

// Takes over both the surface and the texture; Release frees them. The pixels must be 32-bit with
// alpha in the top byte, as CreateTexture converts them. They are scanned once, up to the first
// pixel that is not fully opaque, so that DrawQuad can skip blending for solid images.
SdlTexture::SdlTexture(std::shared_ptr<SdlDevice> device, const void* owner, std::string name, SDL_Surface* pixels, SDL_Texture* texture)
    : RenderTexture(owner, std::move(name), pixels->w, pixels->h), device_(std::move(device)), pixels_(pixels), texture_(texture) {
    device_->textures.insert(this);
    opaque_ = true;
    SDL_LockSurface(pixels_);
    for (int y = 0; y < pixels_->h && opaque_; ++y) {
        // Rows are stepped by the pitch in bytes, because a surface may pad its rows beyond the
        // visible pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch);
        for (int x = 0; x < pixels_->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque_ = false;
                break;
            }
    }
    SDL_UnlockSurface(pixels_);
}

SdlTexture::~SdlTexture() {
    // Shutdown may have released this texture already; the pointers are nulled as they are freed,
    // so a second Release does nothing.
    Release();
    device_->textures.erase(this);
}

void SdlTexture::Release() {
    DestroyTexture(texture_);
    DestroyTexture(grey_);
    DestroyTexture(lock_);
    if (pixels_) SDL_FreeSurface(pixels_);
    pixels_ = nullptr;
}

// Builds the grey or darkened copy from the kept pixels on first use and caches it in its slot. If
// the copy cannot be made, the plain texture is returned and the slot stays empty, so the next
// draw tries again.
SDL_Texture* SdlTexture::Variant(bool chapterLock) {
    SDL_Texture*& slot = chapterLock ? lock_ : grey_;
    if (slot || !pixels_ || !device_->renderer) return slot ? slot : texture_;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(pixels_, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!copy) return texture_;
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
        for (int x = 0; x < copy->w; ++x) {
            const Uint32 p = row[x];
            const float r = ((p >> 16) & 0xFF), g = ((p >> 8) & 0xFF), b = (p & 0xFF);
            // Weighted brightness, with alpha left as it is: pure red (255, 0, 0) becomes grey 76,
            // or 34 with the chapter lock's darkening.
            float l = 0.299f * r + 0.587f * g + 0.114f * b;
            if (chapterLock) l *= 0.45f;
            const Uint32 v = static_cast<Uint32>(std::clamp(l, 0.0f, 255.0f));
            row[x] = (p & 0xFF000000u) | (v << 16) | (v << 8) | v;
        }
    }
    SDL_UnlockSurface(copy);
    slot = SDL_CreateTextureFromSurface(device_->renderer, copy);
    SDL_FreeSurface(copy);
    if (slot) SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
    return slot ? slot : texture_;
}

// ---- backend ----

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Create(SDL_Window* window, const RenderConfig& config, std::string* error) {
    if (!window) {
        if (error) *error = "no window to draw on";
        return nullptr;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool windowless = driver == "offscreen" || driver == "dummy";
    SDL_Renderer* r = nullptr;
    if (!config.software && !windowless) {
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                               (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!r) Log::Warning(std::string("no hardware renderer (") + SDL_GetError() + "); falling back to the software renderer");
    } else if (windowless && !config.software) {
        Log::Info("video driver " + driver + " has no screen; using the software renderer");
    }
    // Reached when software was asked for, when the video driver has no screen, and when the
    // hardware renderer could not be made.
    if (!r) {
        // Without a screen, show frames straight from the window surface rather than through a
        // GL texture (which would pull in a software GL stack for nothing).
        if (windowless) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        if (error) *error = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::Warning(std::string("SDL_image has no PNG support: ") + IMG_GetError());
    auto b = std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend());
    b->device_ = std::make_shared<SdlDevice>();
    b->device_->renderer = r;
    b->window_ = window;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    // Asked of the renderer itself, not the config, because the fallback above may have changed
    // the kind. BeginFrame, EndFrame and SaveScreenshot choose their path by this flag.
    b->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    Log::Info(std::string("renderer ") + (info.name ? info.name : "?") + (b->software_ ? " (software)" : ""));
    return b;
}

SdlRenderBackend::~SdlRenderBackend() {
    // Text runs, holes and the frame texture belong to the renderer, so they are destroyed while
    // it still exists; Shutdown takes it down last.
    EvictText(true);
    for (SDL_Texture*& t : holes_) DestroyTexture(t);
    DestroyTexture(frame_);
    if (device_) device_->Shutdown();
}

int SdlRenderBackend::OutputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(device_->renderer, &w, &h);
    return w;
}

int SdlRenderBackend::OutputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(device_->renderer, &w, &h);
    return h;
}

void SdlRenderBackend::BeginFrame(Color clear) {
    SDL_Renderer* r = device_->renderer;
    ++frameCount_;
    if (!software_) {
        // Hardware back buffers are undefined after a present; draw into a texture we can read.
        const int w = OutputWidth(), h = OutputHeight();
        // The target follows the output size, so a resized window gets a new texture at its next
        // frame. If it cannot be created, drawing goes straight to the window.
        if (!frame_ || w != frameW_ || h != frameH_) {
            DestroyTexture(frame_);
            frame_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            frameW_ = w, frameH_ = h;
        }
        if (frame_) SDL_SetRenderTarget(r, frame_);
    }
    clips_.clear();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
    SDL_RenderClear(r);
    // Cache keys do not include the font generation, so when it changes every run is dropped and
    // rasterised again on demand.
    if (fontGeneration_ != FontLibrary::Get().Generation()) {
        EvictText(true);
        fontGeneration_ = FontLibrary::Get().Generation();
    }
}

void SdlRenderBackend::BeginView(std::string_view, const Rect& viewport, std::optional<Color> clear) {
    // Clips left over from the previous view must not cut this one. That reset happens even when
    // the view has no clear colour.
    clips_.clear();
    ApplyClip();
    if (!clear) return;
    SDL_Renderer* r = device_->renderer;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, Byte(clear->r), Byte(clear->g), Byte(clear->b), 255);
    const SDL_FRect fr = ToSdl(viewport);
    SDL_RenderFillRectF(r, &fr);
    // FillRectPixels does not set a blend mode itself, so blending has to be on again for
    // translucent fills.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::FillRectPixels(float x, float y, float w, float h, Color c) {
    // DrawMask relies on this: strips that fall outside the mask come out with zero or negative
    // sizes and are dropped here.
    if (w <= 0 || h <= 0) return;
    SDL_Renderer* r = device_->renderer;
    SDL_SetRenderDrawColor(r, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    const SDL_FRect fr{x, y, w, h};
    SDL_RenderFillRectF(r, &fr);
}

void SdlRenderBackend::DrawQuad(const QuadDraw& q) {
    if (q.color.a <= 0.0f) return;
    if (q.material) {
        // A material with a hole is drawn as a plain coloured mask; the quad's texture plays no
        // part.
        if (auto hole = q.material->Hole()) return DrawMask(q, *hole);
    }
    SDL_Renderer* r = device_->renderer;
    SDL_Texture* tex = nullptr;
    int tw = 1, th = 1;
    if (q.texture) {
        // This must come before the cast below, since a texture of another backend is not an
        // SdlTexture. The warning is given once per backend to keep the log readable.
        if (q.texture->Owner() != this) {
            if (!warnedForeign_) Log::Warning("texture " + q.texture->Name() + " belongs to another renderer; not drawn");
            warnedForeign_ = true;
            return;
        }
        auto* st = static_cast<SdlTexture*>(const_cast<RenderTexture*>(q.texture));
        tex = st->Handle();
        if (q.material && (q.material->Shader() == MaterialShader::Grey || q.material->Shader() == MaterialShader::ChapterLock))
            tex = st->Variant(q.material->Shader() == MaterialShader::ChapterLock);
        if (!tex) return;
        tw = q.texture->Width(), th = q.texture->Height();
        // SDL keeps colour and alpha modulation on the texture, so both are set at every draw;
        // otherwise the last user's tint would carry over.
        SDL_SetTextureColorMod(tex, Byte(q.color.r), Byte(q.color.g), Byte(q.color.b));
        SDL_SetTextureAlphaMod(tex, Byte(q.color.a));
    }
    const auto& c = q.corners;
    // Upright quads, mirrored ones included, take the cheaper copy path. Rotated or skewed ones,
    // even by a quarter turn, go on to the triangles below.
    const bool axisAligned = Near(c[0].y, c[1].y) && Near(c[3].y, c[2].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x);
    if (axisAligned) {
        const float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
        const float y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
        const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        if (!tex) return FillRectPixels(dst.x, dst.y, dst.w, dst.h, q.color);
        // Both edges are rounded to whole texels and the size is their difference, so neighbouring
        // frames in an atlas share an edge. With a 256-wide texture, u from 0.25 to 0.5 starts at
        // 64 and is 64 wide.
        const int sx = static_cast<int>(std::lround(q.uvMin.x * tw)), sy = static_cast<int>(std::lround(q.uvMin.y * th));
        const SDL_Rect src{sx, sy, static_cast<int>(std::lround(q.uvMax.x * tw)) - sx, static_cast<int>(std::lround(q.uvMax.y * th)) - sy};
        if (src.w <= 0 || src.h <= 0) return;
        int flip = SDL_FLIP_NONE;
        // The min and max above lose the direction of the corners, so a mirrored quad is
        // recognised by its swapped corners and flipped here.
        if (c[1].x < c[0].x) flip |= SDL_FLIP_HORIZONTAL;
        if (c[3].y < c[0].y) flip |= SDL_FLIP_VERTICAL;
        // An opaque image at full alpha covers what lies below, so blending can be skipped. The
        // mode is restored afterwards because the same texture may next be drawn translucent.
        const bool copyOnly = q.color.a >= 1.0f && static_cast<const SdlTexture*>(q.texture)->Opaque();
        if (copyOnly) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(r, tex, &src, &dst);
        else SDL_RenderCopyExF(r, tex, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        if (copyOnly) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        return;
    }
    const SDL_Color col{Byte(q.color.r), Byte(q.color.g), Byte(q.color.b), Byte(q.color.a)};
    const SDL_Vertex v[4] = {
        {{c[0].x, c[0].y}, col, {q.uvMin.x, q.uvMin.y}},
        {{c[1].x, c[1].y}, col, {q.uvMax.x, q.uvMin.y}},
        {{c[2].x, c[2].y}, col, {q.uvMax.x, q.uvMax.y}},
        {{c[3].x, c[3].y}, col, {q.uvMin.x, q.uvMax.y}},
    };
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (tex) {
        // The vertices already carry the tint; leaving the modulation set above would apply it
        // twice.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    SDL_RenderGeometry(r, tex, v, 4, kIndices, 6);
}

// Picks the smallest of the sizes 64, 128, 256, 512 and 1024 that covers the diameter, and the
// largest for anything bigger. A diameter of 300 uses 512. Each size is built once and scaled when
// drawn.
SDL_Texture* SdlRenderBackend::HoleTexture(float diameter) {
    int slot = 0;
    while (slot < 4 && (64 << slot) < diameter) ++slot;
    if (holes_[slot]) return holes_[slot];
    // White, opaque outside a circle touching the edges, clear inside, with a one-texel soft edge.
    const int size = 64 << slot;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const float c = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < size; ++x) {
            // Distance from the texel's centre to the circle's edge. Shifted by half and clamped,
            // it becomes alpha: 0.5 on the edge itself, 0 from half a texel inside, 1 from half a
            // texel outside.
            const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) - c;  // < 0 inside
            const float a = std::clamp(d + 0.5f, 0.0f, 1.0f);
            // The colour is white throughout so that DrawMask can tint it to the mask's colour by
            // modulation.
            row[x] = (Uint32(a * 255.0f + 0.5f) << 24) | 0x00FFFFFFu;
        }
    }
    holes_[slot] = SDL_CreateTextureFromSurface(device_->renderer, s);
    SDL_FreeSurface(s);
    if (holes_[slot]) SDL_SetTextureBlendMode(holes_[slot], SDL_BLENDMODE_BLEND);
    return holes_[slot];
}

void SdlRenderBackend::DrawMask(const QuadDraw& q, const MaskHole& hole) {
    // The mask's bounds in pixels and the local-to-pixel scale (masks are drawn axis-aligned).
    float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
    for (const auto& p : q.corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const Rect bounds = Rect::MinMaxRect(x0, y0, x1, y1);
    const Rect& L = q.localRect;
    if (L.width == 0 || L.height == 0) return;
    const float sx = (x1 - x0) / L.width, sy = (y1 - y0) / L.height;
    // Local y points up and pixel y down, so the centre is measured from the bottom edge. For a
    // local rectangle {-50, -50, 100, 100} drawn over pixels 0..200 both ways, the scale is 2 and
    // a centre at (10, 20) lands at (120, 60).
    const float cx = x0 + (hole.center.x - L.x) * sx, cy = y1 - (hole.center.y - L.y) * sy;
    const float hx = std::fabs(hole.circle ? hole.radius * sx : hole.halfSize.x * sx);
    const float hy = std::fabs(hole.circle ? hole.radius * sy : hole.halfSize.y * sy);
    // The hole may reach past the mask; clipping to the mask's bounds keeps the circle texture
    // from spilling outside.
    PushClip(bounds);
    if (hx <= 0 || hy <= 0) {
        FillRectPixels(x0, y0, x1 - x0, y1 - y0, q.color);
    } else {
        // The mask is four strips around the hole's bounding box. They do not overlap, so a
        // translucent mask has the same strength everywhere. Each edge is limited to the mask, so
        // a hole lying wholly outside leaves it solid.
        const float hx0 = cx - hx, hx1 = cx + hx, hy0 = cy - hy, hy1 = cy + hy;
        FillRectPixels(x0, y0, x1 - x0, std::min(hy0, y1) - y0, q.color);                 // above
        FillRectPixels(x0, std::max(hy1, y0), x1 - x0, y1 - std::max(hy1, y0), q.color);   // below
        const float my0 = std::max(hy0, y0), my1 = std::min(hy1, y1);
        FillRectPixels(x0, my0, std::min(hx0, x1) - x0, my1 - my0, q.color);               // left
        FillRectPixels(std::max(hx1, x0), my0, x1 - std::max(hx1, x0), my1 - my0, q.color); // right
        // The strips leave the whole box open. For a circle, this texture fills the box's corners
        // outside the circle.
        if (hole.circle) {
            if (SDL_Texture* t = HoleTexture(std::max(hx1 - hx0, hy1 - hy0))) {
                SDL_SetTextureColorMod(t, Byte(q.color.r), Byte(q.color.g), Byte(q.color.b));
                SDL_SetTextureAlphaMod(t, Byte(q.color.a));
                const SDL_FRect dst{hx0, hy0, hx1 - hx0, hy1 - hy0};
                SDL_RenderCopyF(device_->renderer, t, nullptr, &dst);
            }
        }
    }
    PopClip();
}

// Finds or rasterises a run of text. Runs are rendered in white and tinted in DrawText, so colour
// is not part of the key and a colour change costs no new texture. The size is clamped before the
// key is built, so sizes that clamp to the same value share an entry.
SdlRenderBackend::TextEntry* SdlRenderBackend::TextTexture(const TextDraw& t) {
    const TextStyle& s = t.style;
    const int size = FontLibrary::ClampSize(s.pixelSize);
    std::string key;
    key.reserve(t.text.size() + 24);
    key += std::to_string(s.font) + '|' + std::to_string(size) + '|' + (s.bold ? 'b' : 'r') + '|' + std::to_string(s.outline) + '|';
    // The text comes last, so a '|' inside it cannot be mistaken for a separator between the
    // fields.
    key += t.text;
    auto it = text_.find(key);
    if (it != text_.end()) {
        it->second.lastUsed = frameCount_;
        return &it->second;
    }
    TTF_Font* face = FontLibrary::Get().Face(s.font, size, s.bold);
    if (!face) return nullptr;
    TextEntry e;
    e.lastUsed = frameCount_;
    const std::string text(t.text);
    const SDL_Color white{255, 255, 255, 255};
    if (SDL_Surface* surf = TTF_RenderUTF8_Blended(face, text.c_str(), white)) {
        e.fill = SDL_CreateTextureFromSurface(device_->renderer, surf);
        e.w = surf->w, e.h = surf->h;
        SDL_FreeSurface(surf);
    }
    if (s.outline > 0) {
        if (TTF_Font* of = FontLibrary::Get().Face(s.font, size, s.bold, s.outline)) {
            if (SDL_Surface* surf = TTF_RenderUTF8_Blended(of, text.c_str(), white)) {
                e.outline = SDL_CreateTextureFromSurface(device_->renderer, surf);
                e.ow = surf->w, e.oh = surf->h;
                SDL_FreeSurface(surf);
            }
        }
    }
    if (!e.fill) return nullptr;
    // Evicting before the insert means the new run cannot be the one thrown out.
    if (text_.size() >= kTextCacheLimit) EvictText(false);
    return &text_.emplace(std::move(key), e).first->second;
}

void SdlRenderBackend::DrawText(const TextDraw& t) {
    if (t.text.empty() || t.style.color.a <= 0.0f) return;
    TextEntry* e = TextTexture(t);
    if (!e) return;
    SDL_Renderer* r = device_->renderer;
    const Color& oc = t.style.outlineColor;
    if (e->outline) {
        // The outlined raster extends beyond the plain one by the outline width on each side, so
        // it starts that much further up and left: width 2 at scale 0.5 shifts it by one pixel. It
        // is drawn first, so the fill lies on top.
        const float o = static_cast<float>(t.style.outline) * t.scale;
        SDL_SetTextureColorMod(e->outline, Byte(oc.r), Byte(oc.g), Byte(oc.b));
        // Multiplying by the text's alpha makes the outline fade together with the fill.
        SDL_SetTextureAlphaMod(e->outline, Byte(oc.a * t.style.color.a));
        const SDL_FRect dst{t.position.x - o, t.position.y - o, e->ow * t.scale, e->oh * t.scale};
        SDL_RenderCopyF(r, e->outline, nullptr, &dst);
    }
    const Color& c = t.style.color;
    SDL_SetTextureColorMod(e->fill, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(e->fill, Byte(c.a));
    const SDL_FRect dst{t.position.x, t.position.y, e->w * t.scale, e->h * t.scale};
    SDL_RenderCopyF(r, e->fill, nullptr, &dst);
}

void SdlRenderBackend::EvictText(bool all) {
    for (auto it = text_.begin(); it != text_.end();) {
        // The size is read again at each step: a full cache loses the first entry visited whatever
        // its age, and once below the limit only stale runs go.
        if (all || frameCount_ - it->second.lastUsed > kTextKeepFrames || text_.size() >= kTextCacheLimit) {
            DestroyTexture(it->second.fill);
            DestroyTexture(it->second.outline);
            it = text_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderBackend::ApplyClip() {
    SDL_Renderer* r = device_->renderer;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(r, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    // Rounded outwards so partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21.
    const int x0 = static_cast<int>(std::floor(c.XMin())), y0 = static_cast<int>(std::floor(c.YMin()));
    const int x1 = static_cast<int>(std::ceil(c.XMax())), y1 = static_cast<int>(std::ceil(c.YMax()));
    // SDL treats an empty clip rectangle as "no clipping"; clip to one pixel outside instead.
    SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(r, &rect);
}

void SdlRenderBackend::PushClip(const Rect& pixels) {
    // Each entry is already cut by the ones beneath it, so a nested clip cannot widen its parent
    // and PopClip only has to reapply the new top.
    clips_.push_back(clips_.empty() ? pixels : Intersect(clips_.back(), pixels));
    ApplyClip();
}

void SdlRenderBackend::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void SdlRenderBackend::EndFrame() {
    SDL_Renderer* r = device_->renderer;
    clips_.clear();
    SDL_RenderSetClipRect(r, nullptr);
    if (!software_ && frame_) {
        // The window must be the target again before the copy and the present; BeginFrame selects
        // the texture anew.
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderCopy(r, frame_, nullptr, nullptr);
    }
    SDL_RenderPresent(r);
    // Sweeping only every 60th frame means an unused run goes 121 to 180 frames after its last
    // use, unless a full cache drops it sooner.
    if (frameCount_ % 60 == 0) EvictText(false);
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path, std::string* error) {
    SDL_Renderer* r = device_->renderer;
    int w = OutputWidth(), h = OutputHeight();
    if (!software_) {
        if (!frame_) {
            if (error) *error = "nothing drawn yet";
            return false;
        }
        SDL_SetRenderTarget(r, frame_);
        // The window may have been resized since the last frame, so the size comes from the
        // texture being read.
        w = frameW_, h = frameH_;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    // Restored even when the read failed, so the target does not stay on the frame texture.
    if (!software_) SDL_SetRenderTarget(r, nullptr);
    if (ok) ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) {
        const std::string why = std::string("screenshot ") + path + ": " + SDL_GetError();
        Log::Error(why);
        if (error) *error = why;
    } else {
        Log::Info("screenshot written: " + path);
    }
    if (s) SDL_FreeSurface(s);
    return ok;
}

std::shared_ptr<RenderTexture> SdlRenderBackend::CreateTexture(std::string_view png, const std::string& name) {
    // SDL reads the bytes in place without copying; they are needed only during this call, as the
    // loader closes the stream when done.
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (!loaded) {
        Log::Error("texture " + name + ": cannot decode the PNG: " + IMG_GetError());
        return nullptr;
    }
    // The opacity scan and Variant read pixels as 32-bit ARGB, whatever format the PNG decoded to.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!pixels) {
        Log::Error("texture " + name + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(device_->renderer, pixels);
    if (!tex) {
        Log::Error("texture " + name + ": " + SDL_GetError());
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // The texture object takes over the surface and the SDL texture, and records this backend as
    // the owner that DrawQuad checks.
    return std::make_shared<SdlTexture>(device_, this, name, pixels, tex);
}

}  // namespace engine
