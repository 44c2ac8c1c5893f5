#pragma once
// The board's part of the scene, as the editor would wire it: "/BoardRoot" with its background
// parent, the slot parent with 49 slots placed by BoardGrid (bottom row first) and the door slot
// above column 3, the unit parent placed like the slot parent, and the spawn points. Every slot
// has a one-cell box collider on the layer "Level" for the path's touch test.
namespace engine {
class GameObject;
class Scene;
}

namespace GameLogic {

// Builds the tree under a new root object "BoardRoot" and returns it.
engine::GameObject* BuildBoardRoot(engine::Scene& scene);
// Gives the board camera on "Main Camera" its set-up (fitting and border).
void SetUpBoardCamera(engine::GameObject& mainCamera);

}  // namespace GameLogic
