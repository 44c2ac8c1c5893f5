/*
 * Turns asset kinds into the names used in logs, and keeps the reference counts of index entries
 * and bundle files from going negative.
 */
#include "resources/ResourceItem.h"

#include "resources/ABUtility.h"

namespace ABSystem {

const char* AssetTypeName(engine::AssetKind kind) {
    switch (kind) {
        case engine::AssetKind::Any: return "Object";
        case engine::AssetKind::Text: return "TextAsset";
        case engine::AssetKind::Data: return "DataAsset";
        case engine::AssetKind::Sprite: return "Sprite";
        case engine::AssetKind::SpriteAtlas: return "SpriteAtlas";
        case engine::AssetKind::Audio: return "AudioClip";
        case engine::AssetKind::Font: return "Font";
        case engine::AssetKind::Template: return "GameObject";
    }
    // Reached by a kind that has no case above, which then logs like Any.
    return "Object";
}

void ResourceItem::SetRefCount(int value) {
    // One release too many at count 0 passes -1 here; storing 0 lets the next load count up to 1
    // as usual.
    if (value < 0) {
        ABUtility::LogError("refcount < 0:" + std::to_string(value) + " ," + (Obj ? Obj->Name() : std::string("name is null")));
        value = 0;
    }
    refCount_ = value;
}

void AssetBundleItem::SetRefCount(int value) {
    if (value < 0) {
        ABUtility::LogError("refcount < 0" + std::to_string(value) + " ," + (AssetBundle ? AssetBundle->Name() : std::string("name is null")));
        value = 0;
    }
    refCount_ = value;
}

}  // namespace ABSystem
