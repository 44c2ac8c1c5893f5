/*
 * Reads image sizes straight from PNG headers, turns stored PNG bytes into textures on demand, and
 * passes atlas requests on to a handler. Sprites and atlases share one process-wide texture maker,
 * which has to be set before a texture can be made; unloading either asset drops its bytes and its
 * hold on the texture. Atlas handlers sit in a second shared table.
 */
#include "engine/assets/Sprite.h"

#include <cstring>
#include <utility>

namespace engine {

namespace {

TextureMaker& Maker() {
    static TextureMaker maker;
    return maker;
}

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

std::shared_ptr<Texture> MakeTexture(const std::string& png, const std::string& name) {
    auto& maker = Maker();
    return maker ? maker(png, name) : nullptr;
}

struct HandlerTable {
    int nextId = 1;
    std::vector<std::pair<int, SpriteAtlasManager::RequestHandler>> handlers;
};

// Never destroyed: handlers are removed by owners that may outlive static destruction.
HandlerTable& Handlers() {
    static HandlerTable* table = new HandlerTable;
    return *table;
}

}  // namespace

void SetTextureMaker(TextureMaker maker) { Maker() = std::move(maker); }

std::optional<std::pair<int, int>> PngSize(std::string_view png) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 33 bytes is the signature (8) plus a whole IHDR chunk: length 4, type 4, data 13, checksum
    // 4. Width therefore starts at byte 16 and height at byte 20.
    if (png.size() < 33 || std::memcmp(png.data(), kSignature, 8) != 0) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(png.data());
    if (BigEndian32(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0) return std::nullopt;
    const uint32_t w = BigEndian32(p + 16), h = BigEndian32(p + 20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
    return std::make_pair(static_cast<int>(w), static_cast<int>(h));
}

Sprite::Sprite(std::string name, std::string png, PixelRect rect, std::string atlasName, float pivotX, float pivotY)
    : Asset(std::move(name)), png_(std::move(png)), rect_(rect), atlasName_(std::move(atlasName)), pivotX_(pivotX), pivotY_(pivotY) {}

std::shared_ptr<Texture> Sprite::GetTexture() {
    // A null result is not kept, so a call made before a maker is installed does not spoil later
    // ones. After unloading, no new texture is made.
    if (!texture_ && IsLoaded()) texture_ = MakeTexture(png_, Name());
    return texture_;
}

void Sprite::ReleasePayload() {
    // Swapping with an empty string gives the memory back, where clear() could keep the capacity.
    std::string().swap(png_);
    texture_.reset();
}

SpriteAtlas::SpriteAtlas(std::string name, std::string png, std::vector<Frame> frames)
    : Asset(std::move(name)), png_(std::move(png)), frames_(std::move(frames)) {}

const SpriteAtlas::Frame* SpriteAtlas::FindFrame(std::string_view spriteName) const {
    for (const auto& f : frames_)
        if (f.name == spriteName) return &f;
    return nullptr;
}

std::shared_ptr<Texture> SpriteAtlas::GetTexture() {
    if (!texture_ && IsLoaded()) texture_ = MakeTexture(png_, Name());
    return texture_;
}

void SpriteAtlas::ReleasePayload() {
    std::string().swap(png_);
    frames_.clear();
    texture_.reset();
}

int SpriteAtlasManager::AddRequestHandler(RequestHandler handler) {
    auto& t = Handlers();
    // Ids are not reused, so removing with an old id finds nothing and changes nothing.
    const int id = t.nextId++;
    t.handlers.emplace_back(id, std::move(handler));
    return id;
}

void SpriteAtlasManager::RemoveRequestHandler(int id) {
    auto& h = Handlers().handlers;
    for (auto it = h.begin(); it != h.end(); ++it) {
        if (it->first == id) {
            h.erase(it);
            return;
        }
    }
}

// Only the handler added last is asked; an earlier one gets requests again once the later ones are
// removed. With no handler the callback is dropped uncalled.
bool SpriteAtlasManager::RequestAtlas(const std::string& atlasName, AtlasCallback callback) {
    auto& h = Handlers().handlers;
    if (h.empty()) return false;
    // Copy: the handler may add or remove handlers.
    auto handler = h.back().second;
    handler(atlasName, std::move(callback));
    return true;
}

}  // namespace engine
