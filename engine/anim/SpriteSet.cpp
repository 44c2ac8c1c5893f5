/*
 * Keeps sprites by name and puts them on game objects. Sprites enter singly or as whole atlases,
 * which may arrive later through a callback; each addition raises the version, so a user can
 * compare it and show its sprites again.
 */
#include "engine/anim/SpriteSet.h"

#include "engine/anim/AnimationBindings.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {

void SpriteSet::Add(std::shared_ptr<Sprite> sprite) {
    if (!sprite) return;
    sprites_[sprite->Name()] = std::move(sprite);
    ++version_;
}

void SpriteSet::AddAtlas(const SpriteAtlas& atlas) {
    for (const SpriteAtlas::Frame& f : atlas.Frames()) sprites_[f.name] = std::make_shared<Sprite>(f.name, std::string(), f.rect, atlas.Name());
    ++version_;
}

bool SpriteSet::RequestAtlas(const std::string& atlasName) {
    std::weak_ptr<SpriteSet> self = weak_from_this();
    // Raised before the request, because the answer may come during the call and lowers the count
    // itself.
    ++pending_;
    const bool asked = SpriteAtlasManager::RequestAtlas(atlasName, [self, atlasName](std::shared_ptr<SpriteAtlas> atlas) {
        // The callback holds only a weak pointer, so a waiting request does not keep the set
        // alive.
        auto set = self.lock();
        if (!set) return;
        if (set->pending_ > 0) --set->pending_;
        if (atlas) set->AddAtlas(*atlas);
        else Log::Warning("animation sprites: the atlas '" + atlasName + "' did not arrive");
    });
    if (!asked) {
        --pending_;
        Log::Warning("animation sprites: nobody answers the request for the atlas '" + atlasName + "'");
    }
    return asked;
}

std::shared_ptr<Sprite> SpriteSet::Find(std::string_view name) const {
    auto it = sprites_.find(std::string(name));
    return it == sprites_.end() ? nullptr : it->second;
}

SpriteShown ShowSpriteByName(GameObject& target, const std::string& name, const SpriteSet* sprites) {
    if (!sprites) {
        const AnimationBindings::TextSetter* set = AnimationBindings::FindText("sprite");
        if (!set) return SpriteShown::NoTarget;
        (*set)(target, name);
        return SpriteShown::Shown;
    }
    std::shared_ptr<Sprite> sprite;
    if (!name.empty()) {
        sprite = sprites->Find(name);
        // Leaves before the target is touched, so the old sprite stays visible.
        if (!sprite) return SpriteShown::NotInSet;
    }
    if (auto* r = target.GetComponent<SpriteRenderer>()) {
        r->SetSprite(std::move(sprite));
        return SpriteShown::Shown;
    }
    if (auto* image = target.GetComponent<Image>()) {
        // When hiding, the image keeps its old sprite and is only disabled; a later non-empty name
        // enables it again.
        if (sprite) image->SetSprite(std::move(sprite));
        image->SetEnabled(!name.empty());
        return SpriteShown::Shown;
    }
    return SpriteShown::NoTarget;
}

}  // namespace engine
