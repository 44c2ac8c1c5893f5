#include "engine/render/SpriteRenderer.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    const float px = sprite_ ? sprite_->PivotX() : 0.5f, py = sprite_ ? sprite_->PivotY() : 0.5f;
    float w, h;
    if (drawMode_ == SpriteDrawMode::Sliced) {
        w = size_.x, h = size_.y;
    } else {
        if (!sprite_) return {};
        w = sprite_->Rect().w / pixelsPerUnit_;
        h = sprite_->Rect().h / pixelsPerUnit_;
    }
    return {-px * w, -py * h, w, h};
}

// A sprite named only by atlas and frame ("Atlas/name") has no rectangle of its own: its size is
// the atlas frame's, known once the frame is resolved.
Rect SpriteRenderer::DrawBounds(const SpriteFrame& frame) const {
    Rect bounds = LocalBounds();
    if ((bounds.width > 0 && bounds.height > 0) || frame.width <= 0 || frame.height <= 0) return bounds;
    const float px = sprite_->PivotX(), py = sprite_->PivotY();
    const float w = static_cast<float>(frame.width) / pixelsPerUnit_, h = static_cast<float>(frame.height) / pixelsPerUnit_;
    return {-px * w, -py * h, w, h};
}

void SpriteRenderer::Render(RenderContext& context) {
    if (!sprite_ || color_.a <= 0.0f) return;
    const SpriteFrame frame = context.Resolve(*sprite_);
    if (!frame) return;
    const Material* material = GetMaterial().get();
    if (drawMode_ == SpriteDrawMode::Sliced)
        context.DrawSliced(frame, border_, 1.0f / pixelsPerUnit_, GetTransform(), LocalBounds(), color_, material, sprite_->Name());
    else
        context.DrawSprite(frame, GetTransform(), DrawBounds(frame), color_, material, sprite_->Name(), flipX_, flipY_);
}

}  // namespace engine
