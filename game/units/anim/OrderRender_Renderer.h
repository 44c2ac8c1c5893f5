#pragma once
// OrderRender over a world renderer (sprite, world text): its sorting layer name and order.
#include "engine/render/Renderer.h"
#include "units/anim/OrderRender.h"

namespace GameLogic {

class OrderRender_Renderer final : public OrderRenderFor<engine::Renderer> {
public:
    explicit OrderRender_Renderer(engine::Renderer* renderer) : OrderRenderFor(renderer) {}
};

}  // namespace GameLogic
