#pragma once
// Sorting layers by name. The renderers and canvases one camera draws go layer by layer in the
// order of the layer list, then by sorting order inside a layer. The list is a project setting;
// by default it is
//   "Default", "Board_Bottom", "Board_Middle", "Board_Top", "UI_Bottom", "UI_Top"
// ("Default" is always present; a list set without it gets it in front).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    static constexpr std::string_view kDefault = "Default";

    // Position of the layer in the drawing order (0 is drawn first); an unknown name counts as
    // "Default" and is reported once per name as a warning.
    static int GetLayerValue(std::string_view name);
    static bool Exists(std::string_view name);
    static const std::vector<std::string>& Layers();
    // Replaces the list (duplicates and empty names are dropped).
    static void SetLayers(std::vector<std::string> names);
    // Back to the default list.
    static void Reset();
};

}  // namespace engine
