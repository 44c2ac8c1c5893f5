#pragma once
// The screens' shared sprite atlas "UIAtlas" as one screen holds it: Load when the screen shows
// (class Persistent; the atlas is registered so sprites named "UIAtlas/name" in templates draw),
// Release when it closes. Sprite(name) gives the packed sprite of that name with its rectangle, or
// nullptr with a warning naming the screen when the atlas (or the sprite in it) is missing.
// SetImage puts a sprite on an image; without one the image is left empty (drawn as nothing,
// rather than as a plain coloured box).
#include <map>
#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
class SpriteAtlas;
}  // namespace engine

class ScreenAtlas {
public:
    explicit ScreenAtlas(std::string screen) : screen_(std::move(screen)) {}
    ~ScreenAtlas() { Release(); }
    ScreenAtlas(const ScreenAtlas&) = delete;
    ScreenAtlas& operator=(const ScreenAtlas&) = delete;

    // One reference while held; a second Load before Release changes nothing.
    void Load();
    void Release();
    bool Loaded() const { return atlas_ != nullptr; }

    std::shared_ptr<engine::Sprite> Sprite(const std::string& name);
    // The packed sprite of the one a template put on the image (so its native size is right);
    // nullptr when the image or its sprite is missing.
    std::shared_ptr<engine::Sprite> SpriteOf(const engine::Image* image);
    static void SetImage(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);

private:
    std::string screen_;
    std::shared_ptr<engine::SpriteAtlas> atlas_;
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites_;
};
