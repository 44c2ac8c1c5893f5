#pragma once
// The SDL 2D renderer backend: sprites are textured quads (a plain copy when axis-aligned,
// triangles otherwise), tint and alpha are texture colour and alpha modulation, the grey and
// chapter-lock looks are CPU-made variants of a texture, the darkening masks are solid rectangles
// around a CPU-made hole texture, and text is drawn through SDL_ttf into cached textures (one per
// run and look, white, tinted when drawn), so labels are not re-rendered each frame.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

struct MaskHole;
class SdlTexture;

// The renderer and the textures made on it; shared with the textures so that a texture that
// outlives the backend frees nothing twice.
struct SdlDevice {
    SDL_Renderer* renderer = nullptr;
    std::unordered_set<SdlTexture*> textures;
    void Shutdown();
};

class SdlTexture final : public RenderTexture {
public:
    SdlTexture(std::shared_ptr<SdlDevice> device, const void* owner, std::string name, SDL_Surface* pixels, SDL_Texture* texture);
    ~SdlTexture() override;
    SDL_Texture* Handle() const { return texture_; }
    // Every pixel fully opaque: drawn untinted and opaque, it is copied without blending.
    bool Opaque() const { return opaque_; }
    // The grey (or darker chapter-lock) variant, made on first use.
    SDL_Texture* Variant(bool chapterLock);

private:
    friend struct SdlDevice;
    void Release();
    std::shared_ptr<SdlDevice> device_;
    SDL_Surface* pixels_;  // ARGB8888 copy kept for the variants
    SDL_Texture* texture_;
    SDL_Texture* grey_ = nullptr;
    SDL_Texture* lock_ = nullptr;
    bool opaque_ = false;
};

class SdlRenderBackend final : public IRenderBackend {
public:
    ~SdlRenderBackend() override;
    // Logs each fallback (hardware -> software).
    static std::unique_ptr<SdlRenderBackend> Create(SDL_Window* window, const RenderConfig& config, std::string* error);

    const char* Name() const override { return software_ ? "sdl-software" : "sdl"; }
    int OutputWidth() const override;
    int OutputHeight() const override;

    void BeginFrame(Color clear) override;
    void BeginView(std::string_view cameraName, const Rect& viewport, std::optional<Color> clear) override;
    void DrawQuad(const QuadDraw& quad) override;
    void DrawText(const TextDraw& text) override;
    void PushClip(const Rect& pixels) override;
    void PopClip() override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path, std::string* error) override;
    std::shared_ptr<RenderTexture> CreateTexture(std::string_view png, const std::string& name) override;

    // Cached text runs (for tests of the cache).
    size_t CachedTextCount() const { return text_.size(); }

private:
    SdlRenderBackend() = default;
    struct TextEntry {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int w = 0, h = 0, ow = 0, oh = 0;
        uint64_t lastUsed = 0;
    };
    void DrawMask(const QuadDraw& quad, const MaskHole& hole);
    void FillRectPixels(float x, float y, float w, float h, Color c);
    void ApplyClip();
    // A circle hole of about `diameter` pixels (textures of 64 to 1024 texels, made once each).
    SDL_Texture* HoleTexture(float diameter);
    TextEntry* TextTexture(const TextDraw& t);
    void EvictText(bool all);

    std::shared_ptr<SdlDevice> device_;
    SDL_Window* window_ = nullptr;
    bool software_ = false;
    SDL_Texture* frame_ = nullptr;  // hardware renderers draw here so the frame can be read back
    int frameW_ = 0, frameH_ = 0;
    SDL_Texture* holes_[5] = {};  // 64, 128, 256, 512, 1024 texels
    std::vector<Rect> clips_;
    std::unordered_map<std::string, TextEntry> text_;
    uint32_t fontGeneration_ = 0;
    uint64_t frameCount_ = 0;
    bool warnedForeign_ = false;
};

}  // namespace engine
