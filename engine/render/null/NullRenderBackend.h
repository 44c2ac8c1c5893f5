#pragma once
// The headless backend: draws nothing and keeps the calls of the last frame, so tests can check
// what would be drawn, in which order, through which camera, with which colour and material.
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

struct DrawCall {
    enum class Kind { View, Quad, Text, Clip, Unclip };
    Kind kind = Kind::Quad;
    std::string camera;    // the view the call belongs to ("" for the overlay pass)
    std::string label;     // sprite name, or the text of a Text call
    std::string texture;   // texture name ("" for a colour fill)
    std::string material;  // material name ("" for none)
    Color color = Color::White();
    std::array<Vector2, 4> corners{};  // Quad: window pixels; Clip: the rectangle's corners
    Vector2 uvMin, uvMax;
    TextStyle style;  // Text: the raster size is style.pixelSize
    Vector2 position;  // Text
    float scale = 1.0f;  // Text
};

class NullTexture final : public RenderTexture {
public:
    NullTexture(const void* owner, std::string name, int w, int h) : RenderTexture(owner, std::move(name), w, h) {}
};

class NullRenderBackend final : public IRenderBackend {
public:
    NullRenderBackend(int width, int height) : width_(width), height_(height) {}
    const char* Name() const override { return "null"; }
    int OutputWidth() const override { return width_; }
    int OutputHeight() const override { return height_; }
    void SetOutputSize(int width, int height) { width_ = width, height_ = height; }

    void BeginFrame(Color clear) override;
    void BeginView(std::string_view cameraName, const Rect& viewport, std::optional<Color> clear) override;
    void DrawQuad(const QuadDraw& quad) override;
    void DrawText(const TextDraw& text) override;
    void PushClip(const Rect& pixels) override;
    void PopClip() override;
    void EndFrame() override { ++frames_; }
    // Headless runs have no pixels: logs a warning and writes nothing.
    bool SaveScreenshot(const std::string& path, std::string* error) override;
    // Reads the size from the PNG header only (nothing is decoded).
    std::shared_ptr<RenderTexture> CreateTexture(std::string_view png, const std::string& name) override;

    // Calls since the current frame began.
    const std::vector<DrawCall>& Calls() const { return calls_; }
    // Labels of the Quad and Text calls, in order.
    std::vector<std::string> DrawnLabels() const;
    Color ClearColor() const { return clear_; }
    int FramesShown() const { return frames_; }

private:
    int width_, height_;
    // A new call of this frame, in the current view.
    DrawCall& Record(DrawCall::Kind kind);
    std::vector<DrawCall> calls_;
    std::string camera_;
    Color clear_;
    int frames_ = 0;
};

}  // namespace engine
