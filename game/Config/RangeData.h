#pragma once
// The range-shape asset: named lists of board offsets.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/NodeIndex.h"

namespace GameLogic {

struct RangeInfo {
    std::string Name = "unknown";
    std::vector<NodeIndex> Range;
    NodeIndex EditorStartPoint{3, 3};  // only for editing the shapes
};

struct RangeData {
    std::vector<RangeInfo> NodeRanges;

    // Reads the asset's JSON ({"NodeRanges": [{"Name", "Range": [{"x", "y"}], "EditorStartPoint"}]}).
    // Entries that cannot be read are skipped and named in `errors`; nothing when the document is
    // not a range asset at all.
    static std::optional<RangeData> Parse(const nlohmann::json& doc, std::vector<std::string>* errors);
};

}  // namespace GameLogic
