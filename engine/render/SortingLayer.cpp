/*
 * Keeps one process-wide ordered list of layer names, where a name's index is its sorting value.
 * Lookups fall back to "Default", so SetLayers makes sure that name is in the list. Replacing the
 * list also forgets which unknown names were reported.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/system/Log.h"

namespace engine {
namespace {

std::vector<std::string> DefaultLayers() {
    return {"Default", "Board_Bottom", "Board_Middle", "Board_Top", "UI_Bottom", "UI_Top"};
}

struct LayerTable {
    std::vector<std::string> names = DefaultLayers();
    std::set<std::string, std::less<>> warned;
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

}  // namespace

int SortingLayer::GetLayerValue(std::string_view name) {
    auto& t = Table();
    for (size_t i = 0; i < t.names.size(); ++i)
        if (t.names[i] == name) return static_cast<int>(i);
    if (!name.empty() && t.warned.insert(std::string(name)).second)
        Log::Warning("unknown sorting layer \"" + std::string(name) + "\", drawn as \"Default\"");
    // This recursion ends because "Default" is always in the table; its value need not be 0, as a
    // custom list may place it anywhere.
    return GetLayerValue(kDefault);
}

bool SortingLayer::Exists(std::string_view name) {
    const auto& n = Table().names;
    return std::find(n.begin(), n.end(), name) != n.end();
}

const std::vector<std::string>& SortingLayer::Layers() { return Table().names; }

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // The first of several equal names keeps its place: {"A", "", "A", "B"} becomes {"Default",
    // "A", "B"}.
    std::vector<std::string> out;
    for (auto& n : names)
        if (!n.empty() && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(std::move(n));
    if (std::find(out.begin(), out.end(), kDefault) == out.end()) out.insert(out.begin(), std::string(kDefault));
    Table().names = std::move(out);
    Table().warned.clear();
}

void SortingLayer::Reset() {
    Table().names = DefaultLayers();
    Table().warned.clear();
}

}  // namespace engine
