#pragma once
// One entry of the bundle index, made when the index is read and reused for the whole run. The
// resource cache caches and counts these same objects.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "resources/EAllocType.h"

namespace ABSystem {

// Class name of an asset kind as logs show it ("ObjectTemplate", "SpriteAtlas", ...).
const char* AssetTypeName(engine::AssetKind kind);

class ResourceItem {
public:
    uint32_t Crc = 0;
    std::string AssetName;
    std::string ABName;
    std::vector<std::string> DependAssetBundle;
    std::vector<std::string> DependAtlas;
    // The entry's own bundle while the entry holds bundle references.
    std::shared_ptr<engine::AssetBundle> AssetBundle;
    // The asset type of the latest typed request.
    engine::AssetKind ResourceType = engine::AssetKind::Any;
    engine::AssetPtr Obj;
    EAllocType AllocType = EAllocType::None;

    int RefCount() const { return refCount_; }
    // A value below 0 is logged ("refcount < 0:...") and stored as 0.
    void SetRefCount(int value);

    engine::AssetPtr GetObject() const { return Obj; }
    template <class T>
    std::shared_ptr<T> GetObject() const { return engine::AssetCast<T>(Obj); }
    bool HasLiveBundle() const { return AssetBundle && AssetBundle->IsLoaded(); }

private:
    int refCount_ = 0;
};

// A registered bundle file and the references held on it.
class AssetBundleItem {
public:
    std::shared_ptr<engine::AssetBundle> AssetBundle;

    int RefCount() const { return refCount_; }
    // A value below 0 is logged ("refcount < 0...") and stored as 0.
    void SetRefCount(int value);
    bool HasLiveBundle() const { return AssetBundle && AssetBundle->IsLoaded(); }
    void Reset() {
        AssetBundle.reset();
        refCount_ = 0;
    }
    void SetName(const std::string&) {}

private:
    int refCount_ = 0;
};

}  // namespace ABSystem
