#pragma once
// What animation clips can drive on a scene object, by property name. The engine's own transform
// and activation properties are built in:
//   "position.x" "position.y" "position.z"  local position
//   "scale.x" "scale.y" "scale.z"           local scale
//   "rotation.z"                            local rotation, degrees
//   "active"                                the object's active flag (value >= 0.5 is active)
// Other services add theirs (the renderer adds the text property "sprite", which shows the sprite
// of that name on the object's sprite renderer; the UI toolkit adds "alpha" and the like). A clip
// that names a property nobody registered leaves it alone.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class AnimationBindings {
public:
    using FloatSetter = std::function<void(GameObject& target, float value)>;
    using TextSetter = std::function<void(GameObject& target, const std::string& value)>;

    // A later registration under the same name replaces the earlier one.
    static void RegisterFloat(std::string property, FloatSetter setter);
    static void RegisterText(std::string property, TextSetter setter);
    static void Unregister(std::string_view property);

    // nullptr when nothing is registered under the name.
    static const FloatSetter* FindFloat(std::string_view property);
    static const TextSetter* FindText(std::string_view property);
};

}  // namespace engine
