#pragma once
// The bundle index as stored: {"ABList": [ABBase, ...]}, written by the content build.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ABSystem {

struct ABBase {
    std::string Path;
    uint32_t Crc = 0;
    std::string ABName;
    std::string AssetName;
    std::vector<std::string> ABDependce;
    std::vector<std::string> AtalsDependce;
};

struct AssetBundleConfig {
    std::vector<ABBase> ABList;

    // Nothing (with `error`) when the text is not an index. Entries with missing or mistyped
    // members are skipped and each is named in `skipped`.
    static std::optional<AssetBundleConfig> Parse(std::string_view text, std::string* error, std::vector<std::string>* skipped);
};

}  // namespace ABSystem
