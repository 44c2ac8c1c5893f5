// Material loader: any text gives a material or an error naming the material, never a crash; a
// material's mask hole is always well formed.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto m = engine::Material::FromJson("fuzz", std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!m) {
        if (error.find("material 'fuzz'") != 0) __builtin_trap();
        return 0;
    }
    if (auto hole = m->Hole()) {
        if (hole->radius < 0 || hole->halfSize.x < 0 || hole->halfSize.y < 0) __builtin_trap();
        (void)hole->Contains({0, 0});
    }
    (void)m->GetColor("_Color");
    return 0;
}
