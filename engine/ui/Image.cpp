#include "engine/ui/Image.h"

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
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta({PreferredWidth(), PreferredHeight()});
}

}  // namespace engine
