#pragma once
// The drawing position of a sorting layer name for canvases.
#include <string_view>

namespace engine {

int SortingValue(std::string_view layerName);

}  // namespace engine
