/*
 * Turns engine layer names into one-bit masks. The overload without arguments first makes sure an
 * object layer is named, then passes the engine's lookup to the other overload.
 */
#include "Config/Const.h"

#include "engine/input/Physics2D.h"

void Const::LayerName::InitLayerMasks(const std::function<int(std::string_view)>& layerOf) {
    const auto mask = [&](std::string_view name) {
        const int layer = layerOf(name);
        // Layer 9 gives 1 << 9 = 512. The shift is unsigned so that layer 31 is well defined too.
        return layer >= 0 && layer < 32 ? static_cast<int32_t>(1u << layer) : 0;
    };
    Level = mask("Level");
    Board_Middle = mask("Board_Middle");
}

void Const::LayerName::InitLayerMasks() {
    // Naming has to come before the masks are built, or Board_Middle would come out as 0. It also
    // stays 0 when layers 8 to 31 all have other names.
    if (engine::LayerMask::NameToLayer("Board_Middle") < 0) {
        for (int layer = 8; layer < 32; ++layer) {
            if (engine::LayerMask::LayerToName(layer).empty()) {
                engine::LayerMask::SetLayerName(layer, "Board_Middle");
                break;
            }
        }
    }
    InitLayerMasks([](std::string_view name) { return engine::LayerMask::NameToLayer(name); });
}
