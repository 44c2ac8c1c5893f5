#pragma once
// Makes scene objects from an object template.
#include <string>

#include "engine/assets/ObjectTemplate.h"

namespace engine {

class GameObject;
class Scene;

class TemplateInstantiator {
public:
    // The new tree under `parent` (a root when nullptr). With worldPositionStays the template's
    // root placement is taken as a world placement, else as local to the parent. The tree's
    // components wake only once it is complete. nullptr, with an error logged (and put in `error`)
    // naming the template and the object path, when a component type is unknown or a field or
    // reference is bad; nothing is left in the scene then.
    static GameObject* Instantiate(const ObjectTemplate& tmpl, Scene& scene, GameObject* parent = nullptr, bool worldPositionStays = false,
                                   std::string* error = nullptr);
};

}  // namespace engine
