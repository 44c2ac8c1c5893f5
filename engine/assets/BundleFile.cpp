/*
 * Reads and writes the bundle container, with the two directions kept in step field by field.
 * Parse checks the header, walks the table and takes ownership of the bytes only once every entry
 * has passed; checksums wait until Blob is called, so damage to one asset does not stop the others
 * from loading. BundleWriter collects items and Finish lays them out in the order they were added.
 * Image blobs carry their own length prefix, written by ImageBlob and undone by SplitImageBlob.
 */
#include "engine/assets/BundleFile.h"

#include <cstring>
#include <unordered_set>

#include "engine/system/Crc32.h"
#include "engine/system/FileSystem.h"

namespace engine {

namespace {

constexpr size_t kHeaderSize = 16;
// Caps the count before it reaches reserve, so a corrupt header cannot ask for a huge allocation.
constexpr uint32_t kMaxEntries = 1u << 20;

uint64_t ReadLe(const char* p, int bytes) {
    uint64_t v = 0;
    // Starts from the highest byte; the unsigned cast stops bytes of 0x80 and above from being
    // sign-extended. Bytes 34 12 give 0x1234.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

void WriteLe(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

std::optional<BundleFile> BundleFile::Parse(std::string bytes, std::string* error) {
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), "PBAB", 4) != 0) {
        Fail(error, "not a bundle file (bad magic)");
        return std::nullopt;
    }
    const char* d = bytes.data();
    const auto version = static_cast<uint16_t>(ReadLe(d + 4, 2));
    if (version != kBundleVersion) {
        Fail(error, "unsupported bundle version " + std::to_string(version));
        return std::nullopt;
    }
    const auto count = static_cast<uint32_t>(ReadLe(d + 8, 4));
    const auto tableSize = static_cast<uint64_t>(ReadLe(d + 12, 4));
    if (count > kMaxEntries || tableSize > bytes.size() - kHeaderSize) {
        Fail(error, "table of contents runs past the end of the file");
        return std::nullopt;
    }
    BundleFile file;
    file.blobStart_ = kHeaderSize + tableSize;
    const uint64_t blobArea = bytes.size() - file.blobStart_;
    size_t pos = kHeaderSize;
    const size_t tableEnd = file.blobStart_;
    std::unordered_set<std::string_view> names;
    file.entries_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const std::string at = "entry " + std::to_string(i) + ": ";
        if (tableEnd - pos < 2) { Fail(error, at + "truncated table"); return std::nullopt; }
        const size_t nameLen = ReadLe(d + pos, 2);
        pos += 2;
        // The 21 bytes after the name are kind (1), offset (8), size (8) and checksum (4). One
        // check here covers all the reads below for this entry.
        if (nameLen == 0 || tableEnd - pos < nameLen + 1 + 8 + 8 + 4) { Fail(error, at + "truncated table"); return std::nullopt; }
        BundleEntry e;
        e.name.assign(d + pos, nameLen);
        pos += nameLen;
        const auto kind = static_cast<uint8_t>(d[pos]);
        pos += 1;
        if (kind == 0 || kind >= kAssetKindCount) { Fail(error, at + "unknown asset kind " + std::to_string(kind)); return std::nullopt; }
        e.kind = static_cast<AssetKind>(kind);
        e.offset = ReadLe(d + pos, 8);
        e.size = ReadLe(d + pos + 8, 8);
        e.crc = static_cast<uint32_t>(ReadLe(d + pos + 16, 4));
        pos += 20;
        // Compared by subtraction because offset + size could wrap around 64 bits and pass. With a
        // blob area of 100, offset 90 and size 20 fail, since 20 > 10.
        if (e.offset > blobArea || e.size > blobArea - e.offset) { Fail(error, at + "'" + e.name + "' runs past the end of the file"); return std::nullopt; }
        file.entries_.push_back(std::move(e));
    }
    // Leftover table bytes are an error too, so the count and the table size have to agree
    // exactly.
    if (pos != tableEnd) { Fail(error, "table size does not match its entries"); return std::nullopt; }
    // The set holds views into the entries' own strings, so it is filled only after the entries
    // have reached their final place.
    for (const auto& e : file.entries_) {
        if (!names.insert(e.name).second) { Fail(error, "asset name '" + e.name + "' appears twice"); return std::nullopt; }
    }
    file.bytes_ = std::move(bytes);
    return file;
}

const BundleEntry* BundleFile::Find(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

// The entry must come from this file, since its range was checked in Parse and is not checked
// again. The returned view points into bytes_ and is valid only as long as they are.
std::optional<std::string_view> BundleFile::Blob(const BundleEntry& e, std::string* error) const {
    std::string_view blob(bytes_.data() + blobStart_ + e.offset, e.size);
    if (Crc32(blob) != e.crc) {
        Fail(error, "'" + e.name + "' is damaged (checksum mismatch)");
        return std::nullopt;
    }
    return blob;
}

bool BundleWriter::Add(std::string name, AssetKind kind, std::string bytes) {
    // The name length is stored in 16 bits, hence the 0xFFFF limit.
    if (name.empty() || name.size() > 0xFFFF || kind == AssetKind::Any) return false;
    for (const auto& it : items_)
        if (it.name == name) return false;
    items_.push_back({std::move(name), kind, std::move(bytes)});
    return true;
}

std::string BundleWriter::Finish() const {
    std::string table;
    // Offsets count from the start of the blob area: blobs of 10 and 5 bytes get offsets 0 and 10.
    // The blobs must be appended below in this same order.
    uint64_t offset = 0;
    for (const auto& it : items_) {
        WriteLe(table, it.name.size(), 2);
        table += it.name;
        table.push_back(static_cast<char>(it.kind));
        WriteLe(table, offset, 8);
        WriteLe(table, it.bytes.size(), 8);
        WriteLe(table, Crc32(it.bytes), 4);
        offset += it.bytes.size();
    }
    std::string out = "PBAB";
    WriteLe(out, kBundleVersion, 2);
    WriteLe(out, 0, 2);
    WriteLe(out, items_.size(), 4);
    WriteLe(out, table.size(), 4);
    out += table;
    for (const auto& it : items_) out += it.bytes;
    return out;
}

bool BundleWriter::WriteTo(const std::filesystem::path& file, std::string* error) const {
    return fs::WriteFileAtomic(file, Finish(), error);
}

std::string BundleWriter::ImageBlob(std::string_view sheetJson, std::string_view png) {
    std::string out;
    WriteLe(out, sheetJson.size(), 4);
    out += sheetJson;
    out += png;
    return out;
}

// Both results are views into blob, and on failure they are left untouched. An empty PNG part is
// accepted here.
bool SplitImageBlob(std::string_view blob, std::string_view* sheet, std::string_view* png) {
    if (blob.size() < 4) return false;
    const uint64_t len = ReadLe(blob.data(), 4);
    if (len > blob.size() - 4) return false;
    *sheet = blob.substr(4, len);
    *png = blob.substr(4 + len);
    return true;
}

}  // namespace engine
