#include "Config/Const.h"

void Const::LayerName::InitLayerMasks(const std::function<int(std::string_view)>& layerOf) {
    const auto mask = [&](std::string_view name) {
        const int layer = layerOf(name);
        return layer >= 0 && layer < 32 ? static_cast<int32_t>(1u << layer) : 0;
    };
    Level = mask("Level");
    Board_Middle = mask("Board_Middle");
}
