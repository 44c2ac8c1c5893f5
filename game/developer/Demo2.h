#pragma once
// The developer scene "demo2": a panel "/UIRoot/MiddleCanvas/Demo2" with three buttons trying the
// object template "TestUI2": InsUI instances it asynchronously (Persistent), InsUIAsync loads it
// asynchronously as a Temp asset and instances a copy when it arrives, DelTemp releases every Temp
// asset and clone. Each copy is a screen of its own at the scene root carrying TestUI2.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class Demo2 : public engine::Component {
public:
    static constexpr const char* NAME = "demo2";

    static void Build(engine::Scene& scene);
    std::string TypeName() const override { return "Demo2"; }

    static void InsUI();
    static void InsUIAsync();
    static void DelTemp();

protected:
    void Start() override;

private:
    // Adds TestUI2 to a new copy of the template and logs it.
    static void OnInstanced(engine::GameObject* copy);
};
