#pragma once
// The developer scene "samples": a panel "/UIRoot/MiddleCanvas/Samples" carrying the small samples:
// the configuration read (ConfigUseSample) and the masked stored numbers (ValueTestCode::TestFunc)
// at start, the formatter side-by-side each frame (FormatterSample), the looping sound
// (PlayLv1Sound), the vine bend sprites (TestTentacleArrow) and the frame-rate and memory overlay
// (FPS, its text "FPS" at the top).
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

class SamplesScene : public engine::Component {
public:
    static constexpr const char* NAME = "samples";

    static void Build(engine::Scene& scene);
    std::string TypeName() const override { return "SamplesScene"; }

protected:
    void Start() override;
};
