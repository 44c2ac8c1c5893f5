#pragma once
// The render loop. Once attached to the scene it draws every frame in the Render phase: it walks
// the active objects in hierarchy order, collects the enabled cameras and renderables (world
// renderers and UI canvases, see Renderable.h), draws each camera in depth order with the items
// it sees, sorted, then the overlay items, and shows the frame. With no camera the frame is the
// clear colour.
//
// It also installs the texture maker of the asset types (sprites and atlases get their textures
// from the current backend, lazily, when first drawn) and takes screenshots of the last frame.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteAtlasCache.h"

namespace engine {

class Scene;
class Camera;
class IRenderable;

class RenderSystem {
public:
    struct FrameStats {
        int cameras = 0;
        int items = 0;  // renderables drawn, summed over the passes
    };

    RenderSystem(std::unique_ptr<IRenderBackend> backend, const RenderConfig& config = {});
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The backend for the platform (see CreateRenderBackend); nullptr with `error` set.
    static std::unique_ptr<RenderSystem> Create(IPlatform& platform, const RenderConfig& config, std::string* error);
    // The most recently made render system that still lives (nullptr headless tools without one).
    static RenderSystem* Current();

    // Draws `scene` every frame in FramePhase::Render until Detach or destruction.
    void Attach(Scene& scene);
    void Detach();
    // Draws one frame of the scene now and shows it.
    void RenderFrame(const Scene& scene);
    // A PNG of the last frame shown. Headless: logs a warning and returns false.
    bool SaveScreenshot(const std::string& path);

    IRenderBackend& Backend() { return *backend_; }
    SpriteAtlasCache& Atlases() { return atlases_; }
    const FrameStats& LastFrame() const { return stats_; }
    Color ClearColor() const { return clearColor_; }
    void SetClearColor(Color c) { clearColor_ = c; }

private:
    struct Level {
        int layer, order;
        float z;
        int seq;
        int group;  // id of the sorting group at this level; 0 for the item itself
    };
    struct Item {
        IRenderable* renderable;
        int first, count;  // its levels in levels_, outermost group first
    };
    std::shared_ptr<Texture> MakeTexture(std::string_view png, const std::string& name);
    void Collect(const Scene& scene);
    void Visit(class GameObject* object);
    bool Before(const Item& a, const Item& b) const;
    void DrawPass(const Camera* camera);

    std::unique_ptr<IRenderBackend> backend_;
    Color clearColor_;
    SpriteAtlasCache atlases_;
    Lifetime hookLife_;  // owner of the frame hook
    std::unordered_set<uint64_t> badTextures_;  // PNG payloads that did not decode, not retried

    // Per-frame scratch.
    std::vector<Camera*> cameras_;
    std::vector<Item> items_;
    std::vector<Level> levels_;
    std::vector<Level> groupStack_;
    std::vector<int> order_;
    int seq_ = 0, nextGroup_ = 1;
    FrameStats stats_;
};

}  // namespace engine
