#pragma once
// Draws a sprite in the world at its transform: the sprite's pixel size divided by the pixels per
// unit (100 unless set), placed by the sprite's pivot, tinted by the colour (alpha included).
// In Sliced mode the sprite is a nine-slice panel of Size() world units: the borders keep their
// size, the middle stretches.
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer final : public Renderer {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    SpriteRenderer() = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu) {
        if (ppu > 0.0f) pixelsPerUnit_ = ppu;
    }

    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // Sliced mode: the panel's size in local units.
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    // Sliced mode: the borders in sprite pixels.
    const SliceBorder& Border() const { return border_; }
    void SetBorder(SliceBorder border) { border_ = border; }

    // The rectangle drawn, in local units (empty without a sprite in Simple mode).
    Rect LocalBounds() const;

    void Render(RenderContext& context) override;
    std::string TypeName() const override { return "SpriteRenderer"; }
    ENGINE_CLONEABLE(SpriteRenderer)

private:
    SpriteRenderer(const SpriteRenderer&) = default;
    Rect DrawBounds(const struct SpriteFrame& frame) const;
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false, flipY_ = false;
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1, 1};
    SliceBorder border_;
};

}  // namespace engine
