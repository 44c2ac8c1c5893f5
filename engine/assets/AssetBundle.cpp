/*
 * Opens asset bundles and turns their entries into typed assets on demand. A bundle file is parsed
 * as a whole first, and an entry's blob is decoded when it is first asked for, then kept in a
 * cache so later requests share the same object. Decoders report failure through a null result and
 * an error text, which the bundle logs with its own name and the entry's. Unloading empties both
 * cache and file, after which lookups on the bundle find nothing.
 */
#include "engine/assets/AssetBundle.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetLoadQueue.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

namespace engine {

namespace {

// Bundles constructed and not yet unloaded. The constructor raises it, and either Unload or the
// destructor lowers it, not both.
int g_loadedBundles = 0;

// "Prefab/UI/MainUI.prefab" -> "MainUI".
std::string ObjectName(const std::string& entryName) {
    size_t slash = entryName.find_last_of('/');
    std::string base = slash == std::string::npos ? entryName : entryName.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    // Only the last extension goes, so "a.b.json" becomes "a.b". A leading dot is kept, or ".json"
    // would end up with an empty name.
    if (dot != std::string::npos && dot > 0) base.resize(dot);
    return base;
}

AssetPtr Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
}

// Writes to r only on success, so a caller's default survives a failed read. Values are read as
// 64-bit and range-checked before they are narrowed to int. The 16384 limit also keeps x + w at
// 32768 or less, so RectInside cannot overflow.
bool ReadRect(const nlohmann::json& j, PixelRect* r) {
    if (!j.is_array() || j.size() != 4) return false;
    for (const auto& v : j)
        if (!v.is_number_integer()) return false;
    const int64_t x = j[0].get<int64_t>(), y = j[1].get<int64_t>(), w = j[2].get<int64_t>(), h = j[3].get<int64_t>();
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x > 16384 || y > 16384 || w > 16384 || h > 16384) return false;
    *r = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
    return true;
}

// Touching the far edge counts as inside: in an image 128 wide, x 96 with w 32 fits, and x 97 does
// not.
bool RectInside(const PixelRect& r, std::pair<int, int> size) { return r.x + r.w <= size.first && r.y + r.h <= size.second; }

// Takes a blob apart into a JSON sheet and a PNG, then reads the sheet as the kind demands. Only
// the image's size is read here; the PNG bytes are copied into the asset.
AssetPtr DecodeImage(const std::string& name, AssetKind kind, std::string_view blob, std::string* error) {
    std::string_view sheetText, png;
    if (!SplitImageBlob(blob, &sheetText, &png)) return Fail(error, "image blob is malformed");
    const auto size = PngSize(png);
    if (!size) return Fail(error, "not a PNG image");
    auto sheet = nlohmann::json::parse(sheetText, nullptr, false);
    // Parsing runs without exceptions, so broken JSON arrives as a discarded value and is turned
    // away here too.
    if (!sheet.is_object()) return Fail(error, "image sheet is not a JSON object");
    if (kind == AssetKind::Sprite) {
        // Without a rect in the sheet the sprite covers the full image, and its pivot defaults to
        // the centre.
        PixelRect rect{0, 0, size->first, size->second};
        std::string atlas;
        float px = 0.5f, py = 0.5f;
        if (auto a = sheet.find("atlas"); a != sheet.end()) {
            if (!a->is_string()) return Fail(error, "sprite sheet: 'atlas' must be a text");
            atlas = a->get<std::string>();
        }
        if (auto r = sheet.find("rect"); r != sheet.end()) {
            if (!ReadRect(*r, &rect)) return Fail(error, "sprite sheet: 'rect' must be four whole numbers");
            // The rect is measured against this image only when no atlas is named.
            if (atlas.empty() && !RectInside(rect, *size)) return Fail(error, "sprite sheet: 'rect' lies outside the image");
        }
        if (auto p = sheet.find("pivot"); p != sheet.end()) {
            if (!p->is_array() || p->size() != 2 || !(*p)[0].is_number() || !(*p)[1].is_number())
                return Fail(error, "sprite sheet: 'pivot' must be two numbers");
            px = (*p)[0].get<float>();
            py = (*p)[1].get<float>();
        }
        return std::make_shared<Sprite>(name, std::string(png), rect, atlas, px, py);
    }
    std::vector<SpriteAtlas::Frame> frames;
    auto sprites = sheet.find("sprites");
    if (sprites == sheet.end() || !sprites->is_array()) return Fail(error, "atlas sheet: 'sprites' must be a list");
    for (const auto& s : *sprites) {
        SpriteAtlas::Frame f;
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("rect") || !ReadRect(s["rect"], &f.rect))
            return Fail(error, "atlas sheet: every sprite needs a 'name' and a 'rect' of four whole numbers");
        if (!RectInside(f.rect, *size)) return Fail(error, "atlas sheet: sprite '" + s["name"].get<std::string>() + "' lies outside the image");
        f.name = s["name"].get<std::string>();
        frames.push_back(std::move(f));
    }
    std::string atlasName = name;
    // The sheet's own name takes precedence over the entry's file name; a missing, empty or
    // non-text one is ignored.
    if (auto n = sheet.find("name"); n != sheet.end() && n->is_string() && !n->get<std::string>().empty()) atlasName = n->get<std::string>();
    return std::make_shared<SpriteAtlas>(atlasName, std::string(png), std::move(frames));
}

}  // namespace

AssetPtr DecodeAsset(const std::string& entryName, AssetKind kind, std::string_view blob, std::string* error) {
    const std::string name = ObjectName(entryName);
    switch (kind) {
        case AssetKind::Text: return std::make_shared<TextAsset>(name, std::string(blob));
        case AssetKind::Data:
        case AssetKind::Font: {
            auto j = nlohmann::json::parse(blob, nullptr, false);
            if (j.is_discarded()) return Fail(error, "not valid JSON");
            // A data asset may be any valid JSON value, including a list or a number, while font
            // settings must be an object.
            if (kind == AssetKind::Data) return std::make_shared<DataAsset>(name, std::move(j));
            if (!j.is_object()) return Fail(error, "font settings must be a JSON object");
            return std::make_shared<Font>(name, std::move(j));
        }
        case AssetKind::Sprite:
        case AssetKind::SpriteAtlas: return DecodeImage(name, kind, blob, error);
        case AssetKind::Audio: {
            std::string why;
            auto info = ParseWav(blob, &why);
            if (!info) return Fail(error, why);
            return std::make_shared<AudioClip>(name, std::string(blob), *info);
        }
        case AssetKind::Template: return ObjectTemplate::Parse(name, blob, error);
        // Any describes a request and not a stored kind, so it ends in the error below.
        case AssetKind::Any: break;
    }
    return Fail(error, "unknown asset kind");
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    auto bytes = fs::ReadFile(file);
    if (!bytes) {
        Log::Error("bundle " + file.string() + ": cannot be read");
        return nullptr;
    }
    std::string error;
    auto b = LoadFromMemory(std::move(*bytes), file.filename().string(), &error);
    if (!b) Log::Error("bundle " + file.string() + ": " + error);
    return b;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, std::string name, std::string* error) {
    auto parsed = BundleFile::Parse(std::move(bytes), error);
    if (!parsed) return nullptr;
    return std::make_shared<AssetBundle>(std::move(*parsed), std::move(name));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& file) {
    auto r = std::make_shared<AssetBundleCreateRequest>(file);
    AssetLoadQueue::Add(r);
    return r;
}

AssetBundle::AssetBundle(BundleFile file, std::string name) : file_(std::move(file)), name_(std::move(name)) { ++g_loadedBundles; }

AssetBundle::~AssetBundle() {
    // An unloaded bundle has already given up its place in the count.
    if (loaded_) --g_loadedBundles;
}

bool AssetBundle::Contains(std::string_view assetName) const { return loaded_ && file_.Find(assetName) != nullptr; }

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> out;
    if (!loaded_) return out;
    for (const auto& e : file_.Entries()) out.push_back(e.name);
    return out;
}

// A missing entry or one of another kind gives nullptr without a log line, while a failed decode
// is logged. Failures are not cached, so the next call decodes again.
AssetPtr AssetBundle::LoadAsset(std::string_view assetName, AssetKind kind) {
    if (!loaded_) return nullptr;
    const BundleEntry* e = file_.Find(assetName);
    if (!e || (kind != AssetKind::Any && e->kind != kind)) return nullptr;
    // The cache is keyed by the entry's own name, not by the text the caller passed. The kind was
    // checked above, so a cached asset cannot slip past it.
    if (auto it = assets_.find(e->name); it != assets_.end()) return it->second;
    std::string error;
    auto blob = file_.Blob(*e, &error);
    AssetPtr asset = blob ? DecodeAsset(e->name, e->kind, *blob, &error) : nullptr;
    if (!asset) {
        Log::Error("bundle " + name_ + ": asset '" + e->name + "': " + error);
        return nullptr;
    }
    assets_.emplace(e->name, asset);
    return asset;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string assetName, AssetKind kind) {
    auto r = std::make_shared<AssetBundleRequest>(weak_from_this(), std::move(assetName), kind);
    AssetLoadQueue::Add(r);
    return r;
}

// With true, assets still held elsewhere stay as objects but lose their payload. With false, they
// keep it and live on through their holders. Either way the bundle drops its own references, and a
// second call does nothing, so assets left intact by a first call with false cannot be emptied by
// a later one with true.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!loaded_) return;
    loaded_ = false;
    --g_loadedBundles;
    if (unloadAllLoadedObjects)
        for (auto& [name, asset] : assets_) asset->MarkUnloaded();
    assets_.clear();
    // Replaces the parsed file with an empty one, letting go of the bundle's contents while the
    // bundle object itself may still be held.
    file_ = BundleFile{};
}

int AssetBundle::LoadedCount() { return g_loadedBundles; }

}  // namespace engine
