#pragma once
#include "engine/platform/Platform.h"

namespace engine {

// No window and no devices: every event comes from the input script.
class NullPlatform final : public IPlatform {
public:
    explicit NullPlatform(const PlatformConfig& config) : width_(config.width), height_(config.height) {}
    const char* Name() const override { return "null"; }
    void PollEvents(std::vector<PlatformEvent>&) override {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void WaitFrame(double) override {}

private:
    int width_, height_;
};

}  // namespace engine
