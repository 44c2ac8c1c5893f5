#pragma once
// The atlas registry: answers the engine's late-bound atlas requests (a packed sprite on screen
// whose atlas the renderer does not have yet) with atlases loaded as asset dependencies.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"

namespace ABSystem {

class ResourceItem;

class AtlasHandler {
public:
    struct CallbackItem {
        std::string AtlasName;
        engine::SpriteAtlasManager::AtlasCallback Callback;
        void Reset() {
            AtlasName.clear();
            Callback = nullptr;
        }
    };

    AtlasHandler() = default;
    ~AtlasHandler() { UnInit(); }
    AtlasHandler(const AtlasHandler&) = delete;
    AtlasHandler& operator=(const AtlasHandler&) = delete;

    // Subscribes to the engine's atlas requests.
    void Init();
    void UnInit();
    // Runs the callback at once when the atlas is registered, else when it is.
    void OnAtlasRequested(const std::string& name, engine::SpriteAtlasManager::AtlasCallback callback);
    // Registers the atlas under its name (a name already registered is ignored) and answers the
    // requests waiting for it, in the order they came.
    void AddAtlas(const std::shared_ptr<engine::SpriteAtlas>& atlas);
    void AddAtlas(const ResourceItem* item);
    std::shared_ptr<engine::SpriteAtlas> GetAtlas(const std::string& name) const;
    void RemoveAtlas(const ResourceItem* item);
    bool ContainAtlas(const std::string& path) const;
    size_t WaitingCount(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> _altasMap;
    std::map<std::string, std::vector<std::unique_ptr<CallbackItem>>> _callbackMap;
    int handlerId_ = 0;
};

}  // namespace ABSystem
