/*
 * Takes one reference to the shared atlas and builds sprites from its frames on demand. Load must
 * come before Sprite, which caches what it builds by name until Release drops the cache together
 * with the atlas.
 */
#include "screens/ScreenAtlas.h"

#include "Config/Const.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"
#include "resources/ResourceManager.h"

namespace {
std::string AtlasPath() { return ABSourcePath::GetAtlasPath(Const::AtlasName::UIAtlas); }
}  // namespace

void ScreenAtlas::Load() {
    if (atlas_) return;
    auto& resources = ABSystem::ResourceManager::Instance();
    atlas_ = resources.LoadResource<engine::SpriteAtlas>(AtlasPath(), EAllocType::Persistent);
    if (atlas_) resources.AddAtlasToHandler(atlas_);
    else MDebug::LogWarning(screen_ + ": the atlas " + std::string(Const::AtlasName::UIAtlas) + " is missing");
}

void ScreenAtlas::Release() {
    if (!atlas_) return;
    atlas_.reset();
    sprites_.clear();
    // The destructor also ends up here, possibly when the resource manager is already gone, so
    // HasInstance is asked before Instance is used.
    if (ABSystem::ResourceManager::HasInstance()) ABSystem::ResourceManager::Instance().ReleaseSource(AtlasPath());
}

std::shared_ptr<engine::Sprite> ScreenAtlas::Sprite(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    const engine::SpriteAtlas::Frame* frame = atlas_ ? atlas_->FindFrame(name) : nullptr;
    // A miss is not cached, so the same missing name is searched for and logged again on each
    // call.
    if (!frame) {
        MDebug::LogWarning(screen_ + ": no sprite \"" + name + "\" in " + std::string(Const::AtlasName::UIAtlas));
        return nullptr;
    }
    auto sprite = std::make_shared<engine::Sprite>(frame->name, std::string(), frame->rect, atlas_->Name());
    sprites_.emplace(name, sprite);
    return sprite;
}

std::shared_ptr<engine::Sprite> ScreenAtlas::SpriteOf(const engine::Image* image) {
    if (!image || !image->GetSprite()) return nullptr;
    return Sprite(image->GetSprite()->Name());
}

void ScreenAtlas::SetImage(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    if (!image) return;
    // The pointer is tested before it is moved from; with the two calls swapped, the test could
    // see an emptied pointer and disable an image that has a sprite.
    image->SetEnabled(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}
