/*
 * Gives asset kinds their log names and handles the one-way step from loaded to unloaded.
 */
#include "engine/assets/Asset.h"

namespace engine {

std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Any: return "any";
        case AssetKind::Text: return "text";
        case AssetKind::Data: return "data";
        case AssetKind::Sprite: return "sprite";
        case AssetKind::SpriteAtlas: return "spriteatlas";
        case AssetKind::Audio: return "audio";
        case AssetKind::Font: return "font";
        case AssetKind::Template: return "template";
    }
    return "unknown";
}

// Repeated calls return early, so ReleasePayload runs at most once for each asset.
void Asset::MarkUnloaded() {
    if (!loaded_) return;
    loaded_ = false;
    ReleasePayload();
}

}  // namespace engine
