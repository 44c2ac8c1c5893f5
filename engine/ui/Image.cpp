/*
 * Draws a sprite or texture over a rect transform through the render context. Image takes its
 * active sprite, fills a flat rectangle when that sprite is missing or unloaded, and otherwise
 * resolves it to a frame and draws it sliced, fitted to its aspect or stretched. The same active
 * sprite supplies the preferred size that layout and native sizing read, so an override changes
 * both look and measurement.
 */
#include "engine/ui/Image.h"

#include "engine/render/RenderContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetLayoutDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) { overrideSprite_ = std::move(sprite); }

float Image::PreferredWidth() const {
    const auto& s = ActiveSprite();
    return s && s->IsLoaded() ? static_cast<float>(s->Rect().w) : 0.0f;
}

float Image::PreferredHeight() const {
    const auto& s = ActiveSprite();
    return s && s->IsLoaded() ? static_cast<float>(s->Rect().h) : 0.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !ActiveSprite()) return;
    // With both anchors at one point the anchor region has no size, so the size delta set next is
    // the whole size.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta({PreferredWidth(), PreferredHeight()});
}

void Image::Draw(RenderContext& context, Color color) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    const auto& sprite = ActiveSprite();
    if (!sprite || !sprite->IsLoaded()) {
        context.FillRect(rt, r, color, material.get(), "");
        return;
    }
    const SpriteFrame frame = context.Resolve(*sprite);
    if (!frame) return;  // its texture is not there (yet)
    const SliceBorder border{borderLeft, borderBottom, borderRight, borderTop};
    // A sliced image with no border falls through to the plain draw, and only there does
    // preserveAspect apply.
    if (type == Type::Sliced && !border.IsZero()) {
        context.DrawSliced(frame, border, 1.0f, rt, r, color, material.get(), sprite->Name());
        return;
    }
    if (preserveAspect && frame.width > 0 && frame.height > 0 && r.width > 0 && r.height > 0) {
        const float aspect = static_cast<float>(frame.width) / static_cast<float>(frame.height);
        // A 200x100 frame in a 300x100 rectangle has aspect 2 against 3, so w becomes 200 and a
        // pivot x of 0.5 moves the left edge in by 50.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r = Rect(r.x + (r.width - w) * rt->Pivot().x, r.y, w, r.height);
        } else {
            const float h = r.width / aspect;
            r = Rect(r.x, r.y + (r.height - h) * rt->Pivot().y, r.width, h);
        }
    }
    context.DrawSprite(frame, rt, r, color, material.get(), sprite->Name());
}

void RawImage::Draw(RenderContext& context, Color color) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    auto tex = std::dynamic_pointer_cast<RenderTexture>(texture);
    if (!texture) {
        context.FillRect(rt, rt->GetRect(), color, material.get(), "");
        return;
    }
    if (!tex) return;
    SpriteFrame frame;
    frame.texture = tex;
    frame.width = tex->Width();
    frame.height = tex->Height();
    // uvRect is y up from the bottom; frames are v down from the top.
    frame.uvMin = {uvRect.x, 1.0f - (uvRect.y + uvRect.height)};
    // A uvRect with y 0 and height 0.25, the bottom quarter, gives v from 0.75 to 1.
    frame.uvMax = {uvRect.x + uvRect.width, 1.0f - uvRect.y};
    context.DrawSprite(frame, rt, rt->GetRect(), color, material.get(), tex->Name());
}

}  // namespace engine
