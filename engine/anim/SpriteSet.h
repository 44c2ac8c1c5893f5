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

class SpriteSet {
public:
    // A later sprite of the same name replaces the earlier.
    void Add(std::shared_ptr<Sprite> sprite);
    // A packed sprite for every frame of the atlas; they draw from the atlas by its name.
    void AddAtlas(const SpriteAtlas& atlas);
    std::shared_ptr<Sprite> Find(std::string_view name) const;
    size_t Size() const { return sprites_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
};

enum class SpriteShown { Shown, NotInSet, NoTarget };

// Shows the named sprite on the object ("" hides it: the sprite renderer gets no sprite, the UI
// image is disabled). NotInSet when the set lacks the name (nothing changes); NoTarget when there
// is nothing to show it on.
SpriteShown ShowSpriteByName(GameObject& target, const std::string& name, const SpriteSet* sprites);

}  // namespace engine
