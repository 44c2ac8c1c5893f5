/*
 * Draws a scene whenever its render phase runs the hook that Attach registers. A frame first walks
 * the object tree and flattens it into cameras, items and sorting levels, then draws one pass per
 * camera by rising depth and a last pass without a camera. The lists are members that are refilled
 * each frame and hold plain pointers, so they are meaningful only within the frame that filled
 * them. Render systems also share one texture maker, which serves the newest live system.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/LiveInstances.h"

#include <algorithm>
#include <functional>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingGroup.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// Stands for an image's bytes in badTextures_ without keeping them; the size is mixed into the
// upper bits of the hash.
uint64_t PayloadKey(std::string_view png) {
    return std::hash<std::string_view>{}(png) ^ (uint64_t(png.size()) << 40);
}

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<IRenderBackend> backend, const RenderConfig& config)
    : backend_(std::move(backend)), clearColor_(config.clearColor) {
    LiveInstances<RenderSystem>::Add(this);
    // Textures are made by whichever render system is current when a sprite is first drawn.
    SetTextureMaker([](std::string_view png, const std::string& name) -> std::shared_ptr<Texture> {
        // The current system is looked up on each call and not captured, because the maker is
        // shared and can outlast the system that installed it.
        RenderSystem* current = Current();
        return current ? current->MakeTexture(png, name) : nullptr;
    });
}

RenderSystem::~RenderSystem() {
    Detach();
    // Removal comes before the Empty test, so the last system to go clears the maker while earlier
    // ones leave it for those still alive.
    LiveInstances<RenderSystem>::Remove(this);
    if (LiveInstances<RenderSystem>::Empty()) SetTextureMaker(nullptr);
}

std::shared_ptr<Texture> RenderSystem::MakeTexture(std::string_view png, const std::string& name) {
    if (png.empty()) return nullptr;
    const uint64_t key = PayloadKey(png);
    // An image that failed once is not decoded or logged again by this system, even under another
    // name.
    if (badTextures_.count(key)) return nullptr;
    auto tex = backend_->CreateTexture(png, name);
    if (!tex) badTextures_.insert(key);
    return tex;
}

std::unique_ptr<RenderSystem> RenderSystem::Create(IPlatform& platform, const RenderConfig& config, std::string* error) {
    auto backend = CreateRenderBackend(platform, config, error);
    if (!backend) return nullptr;
    return std::make_unique<RenderSystem>(std::move(backend), config);
}

RenderSystem* RenderSystem::Current() { return LiveInstances<RenderSystem>::Newest(); }

void RenderSystem::Attach(Scene& scene) {
    // Releasing the old hook first keeps the system on one scene at a time. The new hook captures
    // `this`, so its registration is tied to hookLife_.
    Detach();
    scene.AddFrameHook(FramePhase::Render, [this, &scene] { RenderFrame(scene); }, hookLife_.Life());
}

void RenderSystem::Detach() {
    // Ends the registration; the scene drops the hook the next time it would run it.
    hookLife_.Release();
}

void RenderSystem::Visit(GameObject* object) {
    // Leaving here skips the children too, so an inactive or dying object hides its whole subtree.
    if (!object->ActiveSelf() || object->IsDestroying()) return;
    const size_t groupsBefore = groupStack_.size();
    const auto& comps = object->Components();
    // Groups are gathered in a pass of their own, so a renderable listed before the SortingGroup
    // on the same object still joins it.
    for (const auto& c : comps) {
        if (c->IsDestroying() || !c->Enabled()) continue;
        if (auto* g = detail::ComponentAs<SortingGroup>(c.get())) {
            const float z = object->GetTransform() ? object->GetTransform()->Position().z : 0.0f;
            // Group numbers start at 1 because 0 marks a renderable's own level.
            groupStack_.push_back({g->SortingLayerValue(), g->SortingOrder(), z, seq_++, nextGroup_++});
        } else if (auto* cam = detail::ComponentAs<Camera>(c.get())) {
            cameras_.push_back(cam);
        }
    }
    for (const auto& c : comps) {
        if (c->IsDestroying() || !c->Enabled()) continue;
        auto* r = detail::ComponentAs<IRenderable>(c.get());
        if (!r) continue;
        // The item stores an index into levels_, since the vector may move as it grows. Inside two
        // groups a joining renderable gets three levels, outermost group first and its own last;
        // one that does not join gets a single level.
        Item item{r, static_cast<int>(levels_.size()), 0};
        if (r->JoinsSortingGroups()) levels_.insert(levels_.end(), groupStack_.begin(), groupStack_.end());
        const float z = object->GetTransform() ? object->GetTransform()->Position().z : 0.0f;
        levels_.push_back({r->SortingLayerValue(), r->SortingOrder(), z, seq_++, 0});
        item.count = static_cast<int>(levels_.size()) - item.first;
        items_.push_back(item);
    }
    for (int i = 0; i < object->ChildCount(); ++i) Visit(object->GetChild(i));
    // Closes this object's groups once its children are done, so siblings do not inherit them.
    groupStack_.resize(groupsBefore);
}

void RenderSystem::Collect(const Scene& scene) {
    cameras_.clear();
    items_.clear();
    levels_.clear();
    groupStack_.clear();
    seq_ = 0;
    nextGroup_ = 1;
    for (GameObject* root : scene.Roots()) Visit(root);
    // The stable sort keeps cameras of equal depth in tree order.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
}

// Compares level by level from the outermost group, so a group sorts as one unit: an item of order
// 0 in a group of order 5 comes after a loose item of order 3 on the same layer. Items sharing a
// group are decided by their next level.
bool RenderSystem::Before(const Item& a, const Item& b) const {
    const int n = std::min(a.count, b.count);
    for (int i = 0; i < n; ++i) {
        const Level& x = levels_[a.first + i];
        const Level& y = levels_[b.first + i];
        if (x.group != 0 && x.group == y.group) continue;  // both inside the same group: look deeper
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        if (x.z != y.z) return x.z > y.z;  // farther from the camera first
        // Each level gets its own seq in tree order, so ties resolve the same way every frame and
        // std::sort need not be stable.
        return x.seq < y.seq;
    }
    return a.first < b.first;
}

void RenderSystem::DrawPass(const Camera* camera) {
    order_.clear();
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (items_[i].renderable->IsDrawnBy(camera)) order_.push_back(i);
    // An empty overlay pass is dropped, but a camera with no items still runs because it may have
    // to clear its view.
    if (!camera && order_.empty()) return;
    std::sort(order_.begin(), order_.end(), [this](int a, int b) { return Before(items_[a], items_[b]); });
    const Rect viewport(0, 0, static_cast<float>(backend_->OutputWidth()), static_cast<float>(backend_->OutputHeight()));
    std::optional<Color> clear;
    // Without SolidColor the view is not cleared, and the camera draws over what earlier passes
    // left.
    if (camera && camera->ClearFlags() == CameraClearFlags::SolidColor) clear = camera->BackgroundColor();
    backend_->BeginView(camera && camera->GetGameObject() ? camera->GetGameObject()->Name() : "", viewport, clear);
    RenderContext context(*backend_, camera, &atlases_);
    for (int i : order_) items_[i].renderable->Render(context);
    // Counts draws, not objects: an item seen by two cameras adds two.
    stats_.items += static_cast<int>(order_.size());
}

void RenderSystem::RenderFrame(const Scene& scene) {
    Collect(scene);
    stats_ = {};
    stats_.cameras = static_cast<int>(cameras_.size());
    backend_->BeginFrame(clearColor_);
    for (const Camera* cam : cameras_) DrawPass(cam);
    // Runs after the cameras so that the overlay lands on top of them.
    DrawPass(nullptr);
    backend_->EndFrame();
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    std::string error;
    return backend_->SaveScreenshot(path, &error);
}

}  // namespace engine
