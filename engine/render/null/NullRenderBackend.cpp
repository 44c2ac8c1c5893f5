/*
 * Records each drawing call instead of drawing it. BeginFrame empties the list, BeginView names
 * the camera that later calls are stamped with, and the list stays readable after EndFrame until
 * the next frame begins. Textures carry only a name and a size.
 */
#include "engine/render/null/NullRenderBackend.h"

#include "engine/render/Material.h"
#include "engine/system/Log.h"

namespace engine {

// The reference points into the growing call list, so it must be filled in before the next call is
// recorded.
DrawCall& NullRenderBackend::Record(DrawCall::Kind kind) {
    DrawCall& c = calls_.emplace_back();
    c.kind = kind;
    c.camera = camera_;
    return c;
}
namespace {

// In window pixels (y down): top left, top right, bottom right, bottom left, the order of a quad.
std::array<Vector2, 4> CornersOf(const Rect& r) {
    return {Vector2{r.XMin(), r.YMin()}, Vector2{r.XMax(), r.YMin()}, Vector2{r.XMax(), r.YMax()}, Vector2{r.XMin(), r.YMax()}};
}

}  // namespace

void NullRenderBackend::BeginFrame(Color clear) {
    calls_.clear();
    camera_.clear();
    clear_ = clear;
}

void NullRenderBackend::BeginView(std::string_view cameraName, const Rect& viewport, std::optional<Color> clear) {
    // Set before recording, so the View call itself already belongs to the new camera.
    camera_ = std::string(cameraName);
    DrawCall& c = Record(DrawCall::Kind::View);
    c.label = camera_;
    if (clear) c.color = *clear;
    else c.color = Color::Clear();
    c.corners = CornersOf(viewport);
}

void NullRenderBackend::DrawQuad(const QuadDraw& q) {
    DrawCall& c = Record(DrawCall::Kind::Quad);
    c.label = std::string(q.label);
    if (q.texture) c.texture = q.texture->Name();
    if (q.material) c.material = q.material->Name();
    c.color = q.color;
    c.corners = q.corners;
    c.uvMin = q.uvMin;
    c.uvMax = q.uvMax;
}

void NullRenderBackend::DrawText(const TextDraw& t) {
    DrawCall& c = Record(DrawCall::Kind::Text);
    c.label = std::string(t.text);
    c.color = t.style.color;
    c.style = t.style;
    c.position = t.position;
    c.scale = t.scale;
}

// The rectangle is recorded as given, not intersected with the clips around it.
void NullRenderBackend::PushClip(const Rect& r) {
    DrawCall& c = Record(DrawCall::Kind::Clip);
    c.corners = CornersOf(r);
}

void NullRenderBackend::PopClip() {
    Record(DrawCall::Kind::Unclip);
}

bool NullRenderBackend::SaveScreenshot(const std::string& path, std::string* error) {
    Log::Warning("screenshot " + path + " not written: headless runs draw nothing");
    if (error) *error = "headless runs draw nothing";
    return false;
}

std::shared_ptr<RenderTexture> NullRenderBackend::CreateTexture(std::string_view png, const std::string& name) {
    // Data without a readable PNG size gives nullptr and an error in the log, so bad images show
    // up in headless runs too.
    auto size = PngSize(png);
    if (!size) {
        Log::Error("texture " + name + ": not a PNG image");
        return nullptr;
    }
    return std::make_shared<NullTexture>(this, name, size->first, size->second);
}

// View, Clip and Unclip calls are left out, so the result is the plain drawing order of sprites
// and texts.
std::vector<std::string> NullRenderBackend::DrawnLabels() const {
    std::vector<std::string> out;
    for (const auto& c : calls_)
        if (c.kind == DrawCall::Kind::Quad || c.kind == DrawCall::Kind::Text) out.push_back(c.label);
    return out;
}

}  // namespace engine
