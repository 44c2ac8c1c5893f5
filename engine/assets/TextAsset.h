#pragma once
// Text and JSON data assets.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

// Raw text or bytes, kept as they are.
class TextAsset final : public Asset {
public:
    static constexpr AssetKind StaticKind = AssetKind::Text;
    TextAsset(std::string name, std::string bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}
    AssetKind Kind() const override { return StaticKind; }
    const std::string& Text() const { return bytes_; }
    const std::string& Bytes() const { return bytes_; }

private:
    void ReleasePayload() override { std::string().swap(bytes_); }
    std::string bytes_;
};

// A parsed JSON document (configuration tables, level layouts, materials, tuning values).
class DataAsset final : public Asset {
public:
    static constexpr AssetKind StaticKind = AssetKind::Data;
    DataAsset(std::string name, nlohmann::json data) : Asset(std::move(name)), data_(std::move(data)) {}
    AssetKind Kind() const override { return StaticKind; }
    const nlohmann::json& Data() const { return data_; }

private:
    void ReleasePayload() override { data_ = nullptr; }
    nlohmann::json data_;
};

// Bitmap-font settings as JSON (glyph rectangles, advances, line height); the renderer reads them.
class Font final : public Asset {
public:
    static constexpr AssetKind StaticKind = AssetKind::Font;
    Font(std::string name, nlohmann::json settings) : Asset(std::move(name)), settings_(std::move(settings)) {}
    AssetKind Kind() const override { return StaticKind; }
    const nlohmann::json& Settings() const { return settings_; }

private:
    void ReleasePayload() override { settings_ = nullptr; }
    nlohmann::json settings_;
};

}  // namespace engine
