/*
 * Turns the range asset's JSON into named lists of offsets, dropping bad entries one by one
 * instead of refusing the whole asset. Parse checks the document's outline, then builds each entry
 * in a local RangeInfo and stores it only if every part could be read. ReadIndex does the checking
 * for both the offsets and the editor point.
 */
#include "Config/RangeData.h"

#include <nlohmann/json.hpp>

namespace GameLogic {

namespace {

// Writes out only on success, so a failed read leaves the caller's value as it was. Both keys must
// be JSON integers: 3 is accepted, 3.0 is not.
bool ReadIndex(const nlohmann::json& v, NodeIndex& out) {
    if (!v.is_object()) return false;
    auto x = v.find("x");
    auto y = v.find("y");
    if (x == v.end() || y == v.end() || !x->is_number_integer() || !y->is_number_integer()) return false;
    const auto xv = x->get<int64_t>(), yv = y->get<int64_t>();
    // Checked at 64 bits, because the narrowing below would silently change a larger number.
    if (xv < INT32_MIN || xv > INT32_MAX || yv < INT32_MIN || yv > INT32_MAX) return false;
    out = NodeIndex(static_cast<int32_t>(xv), static_cast<int32_t>(yv));
    return true;
}

}  // namespace

std::optional<RangeData> RangeData::Parse(const nlohmann::json& doc, std::vector<std::string>* errors) {
    auto report = [&](std::string message) {
        if (errors) errors->push_back(std::move(message));
    };
    if (!doc.is_object() || !doc.contains("NodeRanges") || !doc["NodeRanges"].is_array()) {
        report("not a range asset (expected an object with the list \"NodeRanges\")");
        return std::nullopt;
    }
    RangeData data;
    const auto& list = doc["NodeRanges"];
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        // Positions in messages count from 1, so list index 0 is reported as entry 1.
        const std::string where = "entry " + std::to_string(i + 1);
        if (!entry.is_object()) {
            report(where + ": not an object");
            continue;
        }
        RangeInfo info;
        // A missing Name keeps the default "unknown", but a null one is refused, unlike a null
        // Range or EditorStartPoint, which counts as absent.
        if (auto name = entry.find("Name"); name != entry.end()) {
            if (!name->is_string()) {
                report(where + ": field Name is not a text");
                continue;
            }
            info.Name = name->get<std::string>();
        }
        bool ok = true;
        if (auto range = entry.find("Range"); range != entry.end() && !range->is_null()) {
            if (!range->is_array()) {
                report(where + " (" + info.Name + "): field Range is not a list");
                continue;
            }
            // Stops at the first bad offset, so an entry reports at most one of them; the cleared
            // flag also skips the start point and keeps the half-read shape out of the result.
            for (size_t k = 0; k < range->size() && ok; ++k) {
                NodeIndex offset;
                if (!ReadIndex((*range)[k], offset)) {
                    report(where + " (" + info.Name + "): Range offset " + std::to_string(k + 1) + " is not {\"x\", \"y\"}");
                    ok = false;
                } else {
                    info.Range.push_back(offset);
                }
            }
        }
        if (auto start = entry.find("EditorStartPoint"); ok && start != entry.end() && !start->is_null()) {
            if (!ReadIndex(*start, info.EditorStartPoint)) {
                report(where + " (" + info.Name + "): field EditorStartPoint is not {\"x\", \"y\"}");
                ok = false;
            }
        }
        if (ok) data.NodeRanges.push_back(std::move(info));
    }
    return data;
}

}  // namespace GameLogic
