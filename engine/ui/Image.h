#pragma once
// An image: a sprite drawn over the rectangle, tinted by the colour. Without a sprite it is a
// plain coloured rectangle. Its preferred size is the sprite's pixel size (one canvas unit per
// sprite pixel).
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1 };
    Image() = default;

    Type type = Type::Simple;
    bool preserveAspect = false;
    // Sliced images: the sprite's border in sprite pixels, drawn one canvas unit per pixel.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    // Drawn with this material when set (nullptr draws plainly).
    MaterialPtr material;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // A sprite shown in place of the sprite (a selectable's sprite transition); nullptr: none.
    const std::shared_ptr<Sprite>& OverrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    // The sprite that is drawn.
    const std::shared_ptr<Sprite>& ActiveSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

    // Sizes the rect transform to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    bool DrawsSomething() const override { return true; }
    void Draw(RenderContext& context, Color color) override;

    std::string TypeName() const override { return "Image"; }
    ENGINE_CLONEABLE(Image)

protected:
    Image(const Image&) = default;

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
};

// A texture drawn over the rectangle, cut to uvRect (0..1 of the texture, origin bottom left).
class RawImage : public Graphic {
public:
    RawImage() = default;
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    MaterialPtr material;
    bool DrawsSomething() const override { return true; }
    void Draw(RenderContext& context, Color color) override;

    std::string TypeName() const override { return "RawImage"; }
    ENGINE_CLONEABLE(RawImage)

protected:
    RawImage(const RawImage&) = default;
};

}  // namespace engine
