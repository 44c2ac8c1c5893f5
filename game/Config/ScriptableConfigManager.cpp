/*
 * Fills a map from shape name to offsets once, then answers lookups from it. Initialize must run
 * before GetRangeConfig, which tells an intentionally blank name from an unknown one by returning
 * an empty list or a null pointer.
 */
#include "Config/ScriptableConfigManager.h"

#include "Config/RangeData.h"
#include "framework/helpers/CommonFunction.h"
#include "engine/system/Log.h"

void ScriptableConfigManager::Initialize() { Initialize(Config::LoadDataAsset); }

void ScriptableConfigManager::Initialize(const Config::DataSource& assetSource) {
    // Cleared before the asset is read, so a failed reload leaves no shapes rather than the old
    // ones.
    _nodeRangeConfig.clear();
    const auto doc = assetSource(RangeDataPath);
    if (!doc) {
        engine::Log::Error(std::string("Range shapes missing: ") + RangeDataPath);
        return;
    }
    std::vector<std::string> errors;
    const auto data = GameLogic::RangeData::Parse(*doc, &errors);
    for (const auto& e : errors) engine::Log::Error(std::string(RangeDataPath) + ": " + e);
    if (!data) return;
    for (const auto& info : data->NodeRanges) {
        if (_nodeRangeConfig.count(info.Name) != 0) {
            engine::Log::Error("范围配置名字重复：" + info.Name);
            continue;
        }
        _nodeRangeConfig.emplace(info.Name, info.Range);
    }
}

const std::vector<NodeIndex>* ScriptableConfigManager::GetRangeConfig(std::string_view name) const {
    // Static, so the pointer returned for a blank name stays valid after the call.
    static const std::vector<NodeIndex> empty;
    if (CommonFunction::IsConfigStringNull(name)) return &empty;
    auto it = _nodeRangeConfig.find(std::string(name));
    if (it == _nodeRangeConfig.end()) {
        engine::Log::Error("范围配置获取失败：" + std::string(name));
        return nullptr;
    }
    // Points into the map: running Initialize again invalidates it.
    return &it->second;
}

// The order is the hash map's, so sort the names before relying on it.
std::vector<std::string> ScriptableConfigManager::RangeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : _nodeRangeConfig) names.push_back(name);
    return names;
}
