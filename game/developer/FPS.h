#pragma once
// A debug overlay: the frame rate, averaged every updateInterval seconds of real time, and the
// process memory in megabytes: "AllocatedMem" the heap in use, "ReservedMem" the heap reserved
// from the system, "UsedReservedMem" the resident memory. Sets the target frame rate to 60.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class FPS : public engine::Component {
public:
    static constexpr double m_KBSize = 1048576.0;  // bytes per megabyte shown
    float updateInterval = 0.5f;                   // seconds between two shown rates
    engine::Ref<engine::Text> panel;

    std::string TypeName() const override { return "FPS"; }
    float ShownRate() const { return _fps; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show();

    float _accum = 0.0f;    // time scale / frame time, summed
    int _frames = 0;
    float _timeLeft = 0.0f;  // until the next average
    float _fps = 0.0f;
};
