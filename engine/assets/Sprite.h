#pragma once
// Sprites and sprite atlases. Both keep their PNG bytes; pixels are made by the renderer through
// the texture maker hook, on first use, so that loading stays cheap and headless runs never decode.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// An image as the renderer holds it; the renderer derives its own kind.
class Texture {
public:
    virtual ~Texture() = default;
};

// Installed by the renderer: turns PNG bytes into a texture (nullptr when it cannot).
using TextureMaker = std::function<std::shared_ptr<Texture>(std::string_view png, const std::string& name)>;
void SetTextureMaker(TextureMaker maker);

// Pixel rectangle inside an image, origin at the top left.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// Width and height from a PNG's header; nothing when the bytes are not a PNG.
std::optional<std::pair<int, int>> PngSize(std::string_view png);

class SpriteAtlas;

// An image or a piece of one. A sprite packed into an atlas names it (AtlasName) and its rectangle
// there; its own PNG is still kept so it can be drawn before the atlas arrives.
class Sprite final : public Asset {
public:
    static constexpr AssetKind StaticKind = AssetKind::Sprite;
    Sprite(std::string name, std::string png, PixelRect rect, std::string atlasName, float pivotX = 0.5f, float pivotY = 0.5f);
    AssetKind Kind() const override { return StaticKind; }

    const std::string& Png() const { return png_; }
    // Rectangle in its own image, or in its atlas when packed.
    const PixelRect& Rect() const { return rect_; }
    const std::string& AtlasName() const { return atlasName_; }
    bool IsPacked() const { return !atlasName_.empty(); }
    float PivotX() const { return pivotX_; }
    float PivotY() const { return pivotY_; }
    // The texture of its own PNG (made on first call; nullptr without a texture maker).
    std::shared_ptr<Texture> GetTexture();

private:
    void ReleasePayload() override;
    std::string png_;
    PixelRect rect_;
    std::string atlasName_;
    float pivotX_, pivotY_;
    std::shared_ptr<Texture> texture_;
};

// One packed image and its sheet: the named rectangles of the sprites packed in it.
class SpriteAtlas final : public Asset {
public:
    static constexpr AssetKind StaticKind = AssetKind::SpriteAtlas;
    struct Frame {
        std::string name;
        PixelRect rect;
    };
    SpriteAtlas(std::string name, std::string png, std::vector<Frame> frames);
    AssetKind Kind() const override { return StaticKind; }

    const std::string& Png() const { return png_; }
    const std::vector<Frame>& Frames() const { return frames_; }
    const Frame* FindFrame(std::string_view spriteName) const;
    std::shared_ptr<Texture> GetTexture();

private:
    void ReleasePayload() override;
    std::string png_;
    std::vector<Frame> frames_;
    std::shared_ptr<Texture> texture_;
};

// The engine's late-bound atlas request: whoever draws a packed sprite whose atlas it does not
// have asks for it by name; a handler (the game's atlas registry) answers through the callback,
// at once or later. Handlers are called newest first until one is installed; without a handler
// the request is dropped.
class SpriteAtlasManager {
public:
    using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    using RequestHandler = std::function<void(const std::string& atlasName, AtlasCallback callback)>;
    // Returns an id for RemoveRequestHandler.
    static int AddRequestHandler(RequestHandler handler);
    static void RemoveRequestHandler(int id);
    // False when nobody listens.
    static bool RequestAtlas(const std::string& atlasName, AtlasCallback callback);
};

}  // namespace engine
