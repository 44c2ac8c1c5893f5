/*
 * Turns a renderer's layer name into its sorting position and checks its object's layer against a
 * camera, refusing the overlay pass.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"

namespace engine {

int Renderer::SortingLayerValue() const { return SortingLayer::GetLayerValue(sortingLayerName_); }

bool Renderer::IsDrawnBy(const Camera* camera) const {
    return camera && GetGameObject() && camera->DrawsLayer(GetGameObject()->Layer());
}

}  // namespace engine
