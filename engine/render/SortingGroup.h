#pragma once
// Sorts the renderers of its object and everything below it as one unit: among the other items of
// a camera the group takes its own layer and order, and inside the group its members sort by
// their own layer and order. Groups nest.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/SortingLayer.h"

namespace engine {

class SortingGroup final : public Component {
public:
    SortingGroup() = default;
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int SortingLayerValue() const { return SortingLayer::GetLayerValue(sortingLayerName_); }

    std::string TypeName() const override { return "SortingGroup"; }
    ENGINE_CLONEABLE(SortingGroup)

private:
    SortingGroup(const SortingGroup&) = default;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine
