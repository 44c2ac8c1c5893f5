/*
 * Builds the board's object tree in code and prepares the camera for it. The root component is
 * filled in as the objects are created, so it holds every reference once the tree is returned.
 * Slots are created in board order and then placed by the grid, and the door and the unit parent
 * take their positions from what was placed before them. The camera set-up is separate and works
 * on an object that already exists.
 */
#include "board/BoardScene.h"

#include <algorithm>
#include <string>

#include "Config/Const.h"
#include "board/BoardCamera.h"
#include "board/BoardGrid.h"
#include "board/BoardRoot.h"
#include "board/FillPosition.h"
#include "board/RangeDisplayer.h"
#include "board/Slot.h"
#include "engine/core/Scene.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"

namespace GameLogic {

namespace {
constexpr float kCell = 1.5f;           // slot spacing, world units
constexpr float kBoardCentreY = 0.0f;   // the board and its door fill the band between the display's top and bottom bars
constexpr float kCameraSize = 11.0f;

// The collider is as large as the spacing, so neighbouring slots touch without a gap and a touch
// on the board falls on a cell.
Slot* MakeSlot(engine::Scene& scene, engine::GameObject* parent, const std::string& name, int levelLayer) {
    engine::GameObject* o = scene.CreateObject(name, parent);
    o->SetLayer(levelLayer);
    auto* collider = o->AddComponent<engine::BoxCollider2D>();
    collider->size = {kCell, kCell};
    return o->AddComponent<Slot>();
}
}  // namespace

engine::GameObject* BuildBoardRoot(engine::Scene& scene) {
    engine::Scene::Batch batch(scene);
    // A negative result for an unknown layer name is raised to 0, which is a valid layer.
    const int levelLayer = std::max(0, engine::LayerMask::NameToLayer("Level"));
    engine::GameObject* root = scene.CreateObject("BoardRoot");
    auto* board = root->AddComponent<BoardRoot>();
    board->RootTrans = root->GetTransform();
    board->BGTrans = scene.CreateObject("BG", root)->GetTransform();
    engine::GameObject* slots = scene.CreateObject("Board", root);
    slots->GetTransform()->SetLocalPosition({0, kBoardCentreY, 0});
    auto* grid = slots->AddComponent<BoardGrid>();
    grid->Rows = Const::BOARD_ROWS;
    grid->Columns = Const::BOARD_COLUMNS;
    grid->scale = {kCell, kCell};
    board->BoardTrans = slots->GetTransform();
    // The grid places children by number, so these must be the parent's first children and in this
    // order. Slot_8 is row 1, column 1 and ends up at (-3, -3).
    for (int i = 0; i < Const::BOARD_ROWS * Const::BOARD_COLUMNS; ++i)
        board->SlotBoard.push_back(MakeSlot(scene, slots, "Slot_" + std::to_string(i), levelLayer));
    // Has to come before the door is placed, because the door reads a slot's final position.
    grid->SetGrid();
    // The door cell: one row above the top row, over column 3.
    Slot* door = MakeSlot(scene, slots, "SlotDoor", levelLayer);
    // The index is 6 * 7 + 3 = 45, the middle of the top row at (0, 4.5), which puts the door at
    // (0, 6).
    const engine::Vector3 top = board->SlotBoard[static_cast<size_t>((Const::BOARD_ROWS - 1) * Const::BOARD_COLUMNS + Const::DOOR_INDEX.y)]->GetTransform()->LocalPosition();
    door->GetTransform()->SetLocalPosition({top.x, top.y + kCell, 0});
    board->SlotDoor = door;
    engine::GameObject* units = scene.CreateObject("Stuffing", root);
    // With the same offset under the same root, a local position means the same point for a slot
    // and for a unit.
    units->GetTransform()->SetLocalPosition(slots->GetTransform()->LocalPosition());
    board->StuffingTrans = units->GetTransform();
    board->FillPositionComp = root->AddComponent<FillPosition>();
    scene.CreateObject("RangeDisplayer", root)->AddComponent<RangeDisplayer>()->TileScale = kCell;
    return root;
}

void SetUpBoardCamera(engine::GameObject& mainCamera) {
    // Half the visible height: the 7 columns and a margin fit the width of a 9:16 screen.
    if (auto* camera = mainCamera.GetComponent<engine::Camera>()) camera->SetOrthographicSize(kCameraSize);
    // The check lets the set-up run again on the same camera without adding a second component.
    if (!mainCamera.GetComponent<BoardCamera>()) mainCamera.AddComponent<BoardCamera>();
}

}  // namespace GameLogic
