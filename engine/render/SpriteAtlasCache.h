#pragma once
// The atlases packed sprites are drawn from. An atlas not seen yet is asked for once through the
// engine's late-bound atlas request (SpriteAtlasManager); until it arrives the sprite is drawn
// from its own image. Atlases are held weakly: the resource system decides when they go.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"

namespace engine {

class SpriteAtlasCache {
public:
    // The atlas, or nullptr while it has not arrived (or after it was unloaded: then it is asked
    // for again).
    std::shared_ptr<SpriteAtlas> Find(const std::string& atlasName);
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::weak_ptr<SpriteAtlas> atlas;
        bool asked = false;
        bool had = false;
    };
    std::unordered_map<std::string, Entry> entries_;
    Lifetime life_;  // answers that arrive after the cache is gone are dropped
};

}  // namespace engine
