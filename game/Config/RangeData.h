#pragma once
// The range-shape asset: named lists of board offsets.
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

    // Reads the asset's JSON text ({"NodeRanges": [{"Name", "Range": [{"x", "y"}], ...}]}).
    // Entries that cannot be read are skipped and named in `errors`; nothing when the text is not
    // a range asset at all.
    static std::optional<RangeData> Parse(std::string_view text, std::vector<std::string>* errors);
};

}  // namespace GameLogic
