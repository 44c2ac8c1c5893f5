/*
 * Answers the engine's requests for sprite atlases by name. A request for a known atlas is served
 * at once; others wait in _callbackMap until AddAtlas brings an atlas of that name and runs their
 * callbacks in order of arrival. Init and UnInit connect and disconnect the engine, with
 * handlerId_ at 0 while disconnected, so repeated calls do nothing.
 */
#include "resources/AtlasHandler.h"

#include "resources/ABUtility.h"
#include "resources/ObjectPool.h"
#include "resources/ResourceItem.h"

namespace ABSystem {

void AtlasHandler::Init() {
    if (handlerId_) return;
    // The handler captures `this`, so UnInit has to run before this object goes away.
    handlerId_ = engine::SpriteAtlasManager::AddRequestHandler(
        [this](const std::string& name, engine::SpriteAtlasManager::AtlasCallback cb) { OnAtlasRequested(name, std::move(cb)); });
}

void AtlasHandler::UnInit() {
    if (!handlerId_) return;
    engine::SpriteAtlasManager::RemoveRequestHandler(handlerId_);
    handlerId_ = 0;
}

void AtlasHandler::OnAtlasRequested(const std::string& name, engine::SpriteAtlasManager::AtlasCallback callback) {
    if (auto it = _altasMap.find(name); it != _altasMap.end()) {
        if (callback) callback(it->second);
        return;
    }
    auto item = ObjectPool::Spawn<CallbackItem>();
    item->AtlasName = name;
    item->Callback = std::move(callback);
    _callbackMap[name].push_back(std::move(item));
}

void AtlasHandler::AddAtlas(const std::shared_ptr<engine::SpriteAtlas>& atlas) {
    if (!atlas) return;
    const std::string name = atlas->Name();
    // The first atlas under a name stays; a second one is ignored, and no callbacks run for it.
    if (_altasMap.count(name)) return;
    _altasMap.emplace(name, atlas);
    auto it = _callbackMap.find(name);
    if (it == _callbackMap.end()) return;
    // The atlas is stored and the waiting list detached before any callback runs, so a callback
    // that requests the same name again is answered from the map directly.
    auto waiting = std::move(it->second);
    _callbackMap.erase(it);
    for (auto& item : waiting) {
        if (item->Callback) item->Callback(atlas);
        item->Reset();
        ObjectPool::Recycle(std::move(item));
    }
}

void AtlasHandler::AddAtlas(const ResourceItem* item) {
    if (item) AddAtlas(item->GetObject<engine::SpriteAtlas>());
}

// Only looks among the atlases already added; a miss gives nullptr and queues no request.
std::shared_ptr<engine::SpriteAtlas> AtlasHandler::GetAtlas(const std::string& name) const {
    auto it = _altasMap.find(name);
    return it == _altasMap.end() ? nullptr : it->second;
}

// The key comes from the loaded object's name, so this must be called while the entry still holds
// its Obj; otherwise nothing is removed and the error is logged.
void AtlasHandler::RemoveAtlas(const ResourceItem* item) {
    const std::string name = item && item->Obj ? item->Obj->Name() : std::string();
    if (_altasMap.erase(name) == 0) ABUtility::LogError("ERROR：图集不存在");
}

// Atlases are stored under their own names, so this finds one only when the name taken from the
// path matches.
bool AtlasHandler::ContainAtlas(const std::string& path) const { return _altasMap.count(ABUtility::GetFileNameByPath(path)) > 0; }

size_t AtlasHandler::WaitingCount(const std::string& name) const {
    auto it = _callbackMap.find(name);
    return it == _callbackMap.end() ? 0 : it->second.size();
}

}  // namespace ABSystem
