#pragma once
// When it starts, loads the sound "common" (Temp) asynchronously and plays it looping from an
// audio player added to its object; when destroyed, releases the sound and drops it from the cache.
#include <string>

#include "engine/core/Component.h"

class PlayLv1Sound : public engine::Component {
public:
    static constexpr const char* kSound = "common";
    std::string TypeName() const override { return "PlayLv1Sound"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _loaded = false;
};
