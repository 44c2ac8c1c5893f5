#pragma once
// The base of the world renderers (sprites, world text): a sorting layer by name, a sorting
// order, an optional material; drawn by every camera whose culling mask holds its object's layer.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"

namespace engine {

class Renderer : public Component, public IRenderable {
public:
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The shared material (nullptr: plain drawing). Changing its values changes every user.
    const MaterialPtr& GetMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

    int SortingLayerValue() const override;
    int SortingOrder() const override { return sortingOrder_; }
    bool IsDrawnBy(const Camera* camera) const override;

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    MaterialPtr material_;
};

}  // namespace engine
