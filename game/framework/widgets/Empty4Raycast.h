#pragma once
// An invisible touch target: a graphic that draws nothing but still catches touches.
#include "engine/ui/Graphic.h"

class Empty4Raycast : public engine::Graphic {
public:
    Empty4Raycast() = default;
    bool DrawsSomething() const override { return false; }
    std::string TypeName() const override { return "Empty4Raycast"; }
    ENGINE_CLONEABLE(Empty4Raycast)

protected:
    Empty4Raycast(const Empty4Raycast&) = default;
};
