#pragma once
// The sprites an animation may show, found by name: what the "sprite" keys of animator clips and
// the part attachments of skeletons resolve to. Shown on the target object's sprite renderer or
// UI image. Without a sprite set, the text property "sprite" of AnimationBindings (when one is
// registered) gets the bare name.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Sprite.h"

namespace engine {

class GameObject;

class SpriteSet : public std::enable_shared_from_this<SpriteSet> {
public:
    // A later sprite of the same name replaces the earlier.
    void Add(std::shared_ptr<Sprite> sprite);
    // A packed sprite for every frame of the atlas; they draw from the atlas by its name.
    void AddAtlas(const SpriteAtlas& atlas);
    // Asks for the atlas by name through SpriteAtlasManager and adds its frames when it arrives
    // (at once or in a later frame; an answer after the set is gone is dropped). The set must be
    // held by a shared_ptr. False, with a warning, when nobody answers atlas requests.
    bool RequestAtlas(const std::string& atlasName);
    std::shared_ptr<Sprite> Find(std::string_view name) const;
    size_t Size() const { return sprites_.size(); }
    // Grows whenever sprites are added, so users can show them again.
    int Version() const { return version_; }
    // An atlas was asked for and has not arrived.
    bool Pending() const { return pending_ > 0; }

private:
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
    int version_ = 0;
    int pending_ = 0;
};

enum class SpriteShown { Shown, NotInSet, NoTarget };

// Shows the named sprite on the object ("" hides it: the sprite renderer gets no sprite, the UI
// image is disabled). NotInSet when the set lacks the name (nothing changes); NoTarget when there
// is nothing to show it on.
SpriteShown ShowSpriteByName(GameObject& target, const std::string& name, const SpriteSet* sprites);

}  // namespace engine
