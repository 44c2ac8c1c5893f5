/*
 * Keeps two program-wide tables from property name to setter, one for float values and one for
 * text. The first call to Get() builds them with the transform and activation setters in place;
 * registrations then add entries or replace them. Animator looks a setter up when it binds a clip
 * and calls it for every pose, so a lookup hands out a pointer into the table.
 */
#include "engine/anim/AnimationBindings.h"

#include <map>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

struct Tables {
    std::map<std::string, AnimationBindings::FloatSetter, std::less<>> floats;
    std::map<std::string, AnimationBindings::TextSetter, std::less<>> texts;
};

// Reads the whole vector, overwrites one component and writes it back, so driving "scale.x" leaves
// y and z as they were.
template <class Get, class Set>
AnimationBindings::FloatSetter Axis(Get get, Set set, int axis) {
    return [get, set, axis](GameObject& o, float v) {
        Transform* t = o.GetTransform();
        Vector3 p = (t->*get)();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        (t->*set)(p);
    };
}

Tables MakeBuiltins() {
    Tables t;
    const char* axes[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        t.floats[std::string("position.") + axes[i]] = Axis(&Transform::LocalPosition, &Transform::SetLocalPosition, i);
        t.floats[std::string("scale.") + axes[i]] = Axis(&Transform::LocalScale, &Transform::SetLocalScale, i);
    }
    t.floats["rotation.z"] = [](GameObject& o, float v) { o.GetTransform()->SetLocalRotationZ(v); };
    // Runs for every pose, so SetActive is called only when the flag really changes.
    t.floats["active"] = [](GameObject& o, float v) {
        if (o.ActiveSelf() != (v >= 0.5f)) o.SetActive(v >= 0.5f);
    };
    return t;
}

Tables& Get() {
    static Tables tables = MakeBuiltins();
    return tables;
}

}  // namespace

void AnimationBindings::RegisterFloat(std::string property, FloatSetter setter) { Get().floats[std::move(property)] = std::move(setter); }
void AnimationBindings::RegisterText(std::string property, TextSetter setter) { Get().texts[std::move(property)] = std::move(setter); }

void AnimationBindings::Unregister(std::string_view property) {
    if (auto it = Get().floats.find(property); it != Get().floats.end()) Get().floats.erase(it);
    if (auto it = Get().texts.find(property); it != Get().texts.end()) Get().texts.erase(it);
}

// The pointer survives the adding of other names, and a replaced setter shows through it, because
// map nodes stay put; erasing the name ends it.
const AnimationBindings::FloatSetter* AnimationBindings::FindFloat(std::string_view property) {
    auto it = Get().floats.find(property);
    return it == Get().floats.end() ? nullptr : &it->second;
}

const AnimationBindings::TextSetter* AnimationBindings::FindText(std::string_view property) {
    auto it = Get().texts.find(property);
    return it == Get().texts.end() ? nullptr : &it->second;
}

}  // namespace engine
