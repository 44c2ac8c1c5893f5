// The bundle index (the content build's list of assets and their bundles): any text must give an
// index or an error, never a crash. Every entry kept has a bundle name and a 32-bit check value,
// entries kept and skipped add up to the list, and the kept entries written out read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "resources/AssetBundleConfig.h"

using ABSystem::AssetBundleConfig;

namespace {

nlohmann::json Write(const AssetBundleConfig& index) {
    nlohmann::json list = nlohmann::json::array();
    for (const ABSystem::ABBase& b : index.ABList)
        list.push_back({{"Path", b.Path}, {"Crc", b.Crc}, {"ABName", b.ABName}, {"AssetName", b.AssetName}, {"ABDependce", b.ABDependce},
                        {"AtalsDependce", b.AtalsDependce}});
    return {{"ABList", list}};
}

bool Same(const ABSystem::ABBase& a, const ABSystem::ABBase& b) {
    return a.Path == b.Path && a.Crc == b.Crc && a.ABName == b.ABName && a.AssetName == b.AssetName && a.ABDependce == b.ABDependce &&
           a.AtalsDependce == b.AtalsDependce;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<std::string> skipped;
    const auto index = AssetBundleConfig::Parse(text, &error, &skipped);
    if (!index) {
        if (error.empty()) std::abort();
        return 0;
    }
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (index->ABList.size() + skipped.size() != doc["ABList"].size()) std::abort();
    for (const ABSystem::ABBase& b : index->ABList)
        if (b.ABName.empty()) std::abort();
    for (const std::string& s : skipped)
        if (s.rfind("ABList[", 0) != 0) std::abort();

    std::vector<std::string> again;
    const auto back = AssetBundleConfig::Parse(Write(*index).dump(), &error, &again);
    if (!back || !again.empty() || back->ABList.size() != index->ABList.size()) std::abort();
    for (size_t i = 0; i < back->ABList.size(); ++i)
        if (!Same(back->ABList[i], index->ABList[i])) std::abort();
    return 0;
}
