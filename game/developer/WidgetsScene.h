#pragma once
// The "widgets" developer scene: every widget of the UI toolkit on the scene's canvases (image,
// nine-slice panel, raw image, rich Chinese text, button, toggle, slider, scroll view, a fading
// canvas group), tweens (a move, a scale pulse, a rotation), a state-machine animator and a
// skeletal-clip player, and world sprites and a world text label under the board camera. Its art
// comes from the bundles through the resource manager. For the eye and for end-to-end tests:
// tapping the button logs "widgets: button clicked".
#include "engine/core/Scene.h"

namespace WidgetsScene {

inline constexpr const char* NAME = "widgets";

// Fills a scene that holds the common objects (see DeveloperScenes.h).
void Build(engine::Scene& scene);

}  // namespace WidgetsScene
