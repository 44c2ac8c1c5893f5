/*
 * Find returns a loaded atlas or requests it; the callback fills the name's entry for a later call
 * to pick up.
 */
#include "engine/render/SpriteAtlasCache.h"

namespace engine {

std::shared_ptr<SpriteAtlas> SpriteAtlasCache::Find(const std::string& atlasName) {
    Entry& e = entries_[atlasName];
    if (auto a = e.atlas.lock(); a && a->IsLoaded()) return a;
    // Only an atlas that once arrived resets its entry, so a request still pending is not
    // repeated.
    if (e.had) {  // it went away: ask again
        e = Entry{};
    }
    if (!e.asked) {
        const LifetimeRef life = life_.Life();
        e.asked = SpriteAtlasManager::RequestAtlas(atlasName, [this, life, atlasName](std::shared_ptr<SpriteAtlas> atlas) {
            if (!life.Alive() || !atlas) return;
            Entry& slot = entries_[atlasName];
            slot.atlas = atlas;
            slot.asked = true;
            slot.had = true;
        });
    }
    return nullptr;
}

}  // namespace engine
