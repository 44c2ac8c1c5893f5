#pragma once
// The component of the test screen "TestUI2" (added to each copy of the template when it is
// instanced): its canvas draws through the first camera of the scene, and its buttons "LoadScene"
// and "ReleaseScene" load the scene asset "Level1" additively (Persistent) and unload it again,
// dropping its cache entry. This engine has no scene files, so both reach the resource manager's
// logged scene stubs.
#include <string>

#include "engine/core/Component.h"

class TestUI2 : public engine::Component {
public:
    static constexpr const char* NAME = "TestUI2";
    static constexpr const char* kSceneName = "Level1";

    std::string TypeName() const override { return "TestUI2"; }

    void Load_Scene();
    void Release_Scene();

protected:
    void Awake() override;
};
