#pragma once
// Named lists of board offsets (attack and move ranges), loaded once from the range asset.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Config/BuiltinText.h"
#include "board/NodeIndex.h"
#include "framework/states/Singleton.h"

class ScriptableConfigManager : public Singleton<ScriptableConfigManager> {
public:
    static constexpr const char* RangeDataPath = "Assets/ABResource/Config/RangeData.asset";

    // Loads the range shapes. A duplicate name keeps the first list and logs
    // "范围配置名字重复：<name>"; an unreadable asset or entry is logged and left out.
    void Initialize() override;
    // The same from another source of the asset (tests, tools).
    void Initialize(const Config::DataSource& assetSource);

    // An empty-cell name ("", "0") gives an empty list; a known name its list; any other name logs
    // "范围配置获取失败：<name>" and gives nullptr. Lists are shared and read-only.
    const std::vector<NodeIndex>* GetRangeConfig(std::string_view name) const;

    // Every stored name (the content check compares them with the names the data uses).
    std::vector<std::string> RangeNames() const;

private:
    std::unordered_map<std::string, std::vector<NodeIndex>> _nodeRangeConfig;
};
