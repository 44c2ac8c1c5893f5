#pragma once
// The scene component on "/BoardRoot" that wires the board: the transforms the level puts its
// objects under, the spawn points, the 49 board slots (entry i is cell (i / 7, i % 7): row by row
// from the bottom row, left to right) and the door slot above column 3.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace GameLogic {

class FillPosition;
class Slot;

class BoardRoot : public engine::Component {
public:
    BoardRoot() = default;

    engine::Ref<engine::Transform> RootTrans;
    engine::Ref<engine::Transform> BGTrans;        // level background and foreground
    engine::Ref<engine::Transform> BoardTrans;     // slot objects
    engine::Ref<engine::Transform> StuffingTrans;  // every unit object; placed like BoardTrans
    engine::Ref<FillPosition> FillPositionComp;    // the design's `FillPosition`
    engine::Ref<Slot> SlotDoor;
    std::vector<engine::Ref<Slot>> SlotBoard;

    void RemapReferences(const engine::CloneContext& ctx) override;
    std::string TypeName() const override { return "BoardRoot"; }
    ENGINE_CLONEABLE(BoardRoot)

protected:
    BoardRoot(const BoardRoot&) = default;
};

}  // namespace GameLogic
