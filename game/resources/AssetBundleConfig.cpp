/*
 * Reads the bundle index from JSON text. A wrong outer shape fails the whole parse, while a bad
 * entry is left out and reported by position, so the remaining entries still load.
 */
#include "resources/AssetBundleConfig.h"

#include <nlohmann/json.hpp>

namespace ABSystem {

namespace {

// A missing list counts as empty. On a wrong element, out may already hold earlier ones, so the
// caller must discard it.
bool ReadList(const nlohmann::json& j, const char* key, std::vector<std::string>& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array()) return false;
    for (const auto& s : *it) {
        if (!s.is_string()) return false;
        out.push_back(s.get<std::string>());
    }
    return true;
}

}  // namespace

std::optional<AssetBundleConfig> AssetBundleConfig::Parse(std::string_view text, std::string* error, std::vector<std::string>* skipped) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("ABList") || !j["ABList"].is_array()) {
        if (error) *error = "not a bundle index (expected an object with the list ABList)";
        return std::nullopt;
    }
    AssetBundleConfig cfg;
    const auto& list = j["ABList"];
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        ABBase b;
        // The order matters: each type is tested before its value is read. A negative, fractional
        // or over 32-bit Crc, such as 4294967296, rejects the entry.
        const bool ok = e.is_object() && e.contains("Path") && e["Path"].is_string() && e.contains("Crc") && e["Crc"].is_number_unsigned() &&
                        e["Crc"].get<uint64_t>() <= 0xFFFFFFFFull && e.contains("ABName") && e["ABName"].is_string() &&
                        !e["ABName"].get<std::string>().empty() && e.contains("AssetName") && e["AssetName"].is_string() &&
                        ReadList(e, "ABDependce", b.ABDependce) && ReadList(e, "AtalsDependce", b.AtalsDependce);
        if (!ok) {
            // Positions count from 0, so the third entry is reported as "ABList[2]".
            if (skipped) skipped->push_back("ABList[" + std::to_string(i) + "]");
            continue;
        }
        b.Path = e["Path"].get<std::string>();
        b.Crc = static_cast<uint32_t>(e["Crc"].get<uint64_t>());
        b.ABName = e["ABName"].get<std::string>();
        b.AssetName = e["AssetName"].get<std::string>();
        cfg.ABList.push_back(std::move(b));
    }
    return cfg;
}

}  // namespace ABSystem
