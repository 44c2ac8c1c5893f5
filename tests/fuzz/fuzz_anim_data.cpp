// Animation data parsers (animator controllers, skeletons): any text must give the data or an error
// naming the place, never a crash; parsed data must play without a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto json = nlohmann::json::parse(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size, nullptr, false);
    if (json.is_discarded()) return 0;
    std::string error;
    if (!engine::AnimatorController::FromJson("fuzz", json, &error) && error.empty()) __builtin_trap();
    error.clear();
    auto skeleton = engine::SkeletonData::FromJson("fuzz", json, &error);
    if (!skeleton) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    engine::AnimationState state(skeleton);
    if (json.contains("animations") && json["animations"].is_object())
        for (auto& [name, clip] : json["animations"].items()) {
            state.AddAnimation(0, name, true, 0.0f);
            state.AddAnimation(0, name, false, 0.1f);
        }
    for (int i = 0; i < 20; ++i) state.Update(0.37f);
    return 0;
}
