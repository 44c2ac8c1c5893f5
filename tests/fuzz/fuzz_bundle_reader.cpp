// Bundle container reader: any bytes must give a bundle or a clear error, never a crash; every
// asset of a bundle that parsed must decode or be refused.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/system/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogSilence quiet;
    std::string error;
    auto b = engine::AssetBundle::LoadFromMemory(std::string(reinterpret_cast<const char*>(data), size), "fuzz", &error);
    if (!b) return 0;
    for (const auto& name : b->AssetNames()) (void)b->LoadAsset(name);
    b->Unload(true);
    return 0;
}
