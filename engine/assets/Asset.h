#pragma once
// Loaded game assets. An asset is owned by the bundle it came from (and shared with whoever holds
// it); unloading the bundle with its objects marks every asset loaded from it as unloaded, which
// frees its payload. A holder of an unloaded asset holds an empty object, never a dangling one.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// What an asset is. Stored as one byte in bundle files; Any is only used to ask for "whatever it is".
enum class AssetKind : uint8_t {
    Any = 0,
    Text = 1,         // raw text or bytes
    Data = 2,         // a JSON document (tables, layouts, materials, tuning values)
    Sprite = 3,       // an image, possibly packed into an atlas
    SpriteAtlas = 4,  // one packed image and the sheet of sprites in it
    Audio = 5,        // a WAV clip
    Font = 6,         // bitmap-font settings (JSON)
    Template = 7,     // an object template ("prefab")
};

inline constexpr uint8_t kAssetKindCount = 8;

// "text", "data", ... for logs and errors.
std::string_view AssetKindName(AssetKind kind);

class Asset {
public:
    static constexpr AssetKind StaticKind = AssetKind::Any;

    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // The object's name: the file name without folder and extension ("UIAtlas", "btn_click").
    const std::string& Name() const { return name_; }
    virtual AssetKind Kind() const = 0;
    // False once the bundle it came from was unloaded together with its objects.
    bool IsLoaded() const { return loaded_; }
    // Frees the payload; called by the owning bundle when it unloads its objects.
    void MarkUnloaded();

protected:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    virtual void ReleasePayload() {}

private:
    std::string name_;
    bool loaded_ = true;
};

using AssetPtr = std::shared_ptr<Asset>;

// Runtime "is a T" test: true for any asset when T is Asset itself.
template <class T>
bool IsA(const Asset* asset) {
    if (!asset) return false;
    if constexpr (T::StaticKind == AssetKind::Any) return true;
    else return asset->Kind() == T::StaticKind;
}

// The asset as a T, or nullptr when it is none or not a T.
template <class T>
std::shared_ptr<T> AssetCast(const AssetPtr& asset) {
    return IsA<T>(asset.get()) ? std::static_pointer_cast<T>(asset) : nullptr;
}

}  // namespace engine
