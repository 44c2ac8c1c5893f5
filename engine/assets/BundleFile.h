#pragma once
// The bundle container file: a header, a table of contents and the blobs.
//
//   offset 0   "PBAB"                      magic
//          4   u16 version (1), u16 flags (0)
//          8   u32 entry count
//         12   u32 table size in bytes
//         16   table: per entry  u16 name length, name (UTF-8), u8 asset kind,
//                                u64 blob offset (from the start of the blob area), u64 blob size,
//                                u32 CRC-32 of the blob
//   16+table   blob area
// All numbers little-endian. Names are unique within a bundle.
//
// Blob payloads by kind: text, data (JSON), font (JSON), template (JSON) and audio (WAV) are the
// file's bytes; sprite and spriteatlas are u32 sheet length, the sheet (JSON), then the PNG bytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

inline constexpr uint16_t kBundleVersion = 1;

struct BundleEntry {
    std::string name;
    AssetKind kind = AssetKind::Text;
    uint64_t offset = 0;
    uint64_t size = 0;
    uint32_t crc = 0;
};

// A parsed container held in memory. Parse checks the header and the table (bounds, names,
// kinds); Blob checks a blob's CRC when it is read.
class BundleFile {
public:
    // Nothing (with `error` saying why) when the bytes are not a well-formed bundle.
    static std::optional<BundleFile> Parse(std::string bytes, std::string* error);

    const std::vector<BundleEntry>& Entries() const { return entries_; }
    const BundleEntry* Find(std::string_view name) const;
    // The blob's bytes; nothing (with `error`) when its CRC does not match.
    std::optional<std::string_view> Blob(const BundleEntry& entry, std::string* error) const;

private:
    std::string bytes_;
    size_t blobStart_ = 0;
    std::vector<BundleEntry> entries_;
};

// Builds a container. Used by the content build and by tests.
class BundleWriter {
public:
    // False when the name is empty, too long or already used.
    bool Add(std::string name, AssetKind kind, std::string bytes);
    std::string Finish() const;
    bool WriteTo(const std::filesystem::path& file, std::string* error) const;

    // The blob of a sprite or an atlas: its sheet (JSON text) and its PNG.
    static std::string ImageBlob(std::string_view sheetJson, std::string_view png);

private:
    struct Item {
        std::string name;
        AssetKind kind;
        std::string bytes;
    };
    std::vector<Item> items_;
};

// Splits an image blob into sheet and PNG; false when it is malformed.
bool SplitImageBlob(std::string_view blob, std::string_view* sheet, std::string_view* png);

}  // namespace engine
