#pragma once
// OrderRender over a sorting group: the group's sorting layer name and order.
#include "engine/render/SortingGroup.h"
#include "units/anim/OrderRender.h"

namespace GameLogic {

class OrderRender_SortingGroup final : public OrderRenderFor<engine::SortingGroup> {
public:
    explicit OrderRender_SortingGroup(engine::SortingGroup* group) : OrderRenderFor(group) {}
};

}  // namespace GameLogic
