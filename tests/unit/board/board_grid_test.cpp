// The board's slots, registry, fall, refill and clearing.
#include <gtest/gtest.h>

#include "board/BoardCamera.h"
#include "board/BoardRoot.h"
#include "board/FillPosition.h"
#include "board/SlotDecorator.h"
#include "unit/board/BoardFixture.h"
#include "framework/helpers/GameRandom.h"
#include "framework/pools/ObjectPoolWithAction.h"
#include "units/BlockUnit.h"
#include "units/DoorUnit.h"

using namespace GameLogic;
using boardtest::BoardTest;

// A cell is {row, column}, both from 0 to 6. The one slot outside that square is the door at {7,
// 3}, above the top cell of column 3, so its neighbour {7, 2} and the row above it, {8, 3}, give
// null just as negative indices do.
TEST_F(BoardTest, GetSlotKnowsTheFortyNineCellsAndTheDoorOnly) {
    struct Case {
        NodeIndex index;
        bool found;
    };
    for (const Case& c : {Case{{0, 0}, true}, Case{{6, 6}, true}, Case{{3, 4}, true}, Case{{7, 3}, true}, Case{{7, 2}, false},
                          Case{{-1, 0}, false}, Case{{0, 7}, false}, Case{{8, 3}, false}}) {
        Slot* slot = board->GetSlot(c.index);
        EXPECT_EQ(slot != nullptr, c.found) << c.index.ToString();
        if (slot) {
            EXPECT_EQ(slot->Index, c.index);
        }
    }
    // 7 * 7 = 49 cells plus the door, which is bound last.
    EXPECT_EQ(board->BoardList.size(), 50u);
    EXPECT_EQ(board->BoardList.back(), board->GetSlot({7, 3}));
    // Slots are bound bottom row first: row 1 stands above row 0, column 1 right of column 0.
    EXPECT_GT(At(1, 0)->Position.y, At(0, 0)->Position.y);
    EXPECT_GT(At(0, 1)->Position.x, At(0, 0)->Position.x);
    EXPECT_FLOAT_EQ(board->GetSlot({7, 3})->Position.x, At(6, 3)->Position.x);
}

TEST_F(BoardTest, PushPopAndEmptiness) {
    engine::LogCapture log;
    // A push binds both sides: the slot takes the piece's kind and colour, and the piece points
    // back at its slot.
    Goblin* g = PutGoblin(2, 2, EUnitColor::Color3);
    EXPECT_EQ(At(2, 2)->SlotType, ESlotType::Goblin);
    EXPECT_EQ(At(2, 2)->UnitColor, EUnitColor::Color3);
    EXPECT_EQ(g->Slot, At(2, 2));
    // Occupied: logged, nothing changes.
    Goblin* other = LevelPool::GetGoblin(EUnitColor::Color1, nullptr, ctrl.get());
    At(2, 2)->Push(other);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Slot已经存在物体：Goblin"), 1);
    EXPECT_EQ(At(2, 2)->Stuffing, g);
    EXPECT_EQ(other->Slot, nullptr);
    // The refused piece never got a slot, so the test gives it back itself.
    other->Release();
    // Pop of an empty slot: none, OnPop still raised, colour kept.
    int pops = 0;
    // Starts as a real goblin so that the null check below proves the callback was handed null,
    // not that the variable was left untouched.
    StuffingBase* popped = g;
    At(4, 4)->UnitColor = EUnitColor::Color2;
    At(4, 4)->OnPop.push_back(Extend::Event::Callback<StuffingBase*>([&](StuffingBase* u) { ++pops, popped = u; }));
    EXPECT_EQ(At(4, 4)->Pop(), nullptr);
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(popped, nullptr);
    EXPECT_EQ(At(4, 4)->UnitColor, EUnitColor::Color2);
    // A rejecting effect: not empty, not enterable; a goblin's slot is enterable.
    At(3, 3)->Effect.Set(EEffectType::DescreaseAtk, EEffectTiming::Stay, true);
    // No piece stands on 3,3. The effect alone, set with true as its last argument, is enough to
    // make the slot count as not empty.
    EXPECT_FALSE(At(3, 3)->IsEmpty());
    EXPECT_FALSE(At(3, 3)->CanEliteMoveIn());
    EXPECT_TRUE(At(2, 2)->CanEliteMoveIn());
    EXPECT_FALSE(At(2, 2)->IsEmpty());
}

TEST_F(BoardTest, EmptySlotsRunRowByRowWithTheDoorLast) {
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            if (!((x == 0 && y == 4) || (x == 2 && y == 1))) PutGoblin(x, y);
    // Pop detaches the goblin from its slot and returns it for release. This cell was filled and
    // then freed, unlike the two gaps that were never filled, and it must be reported all the
    // same.
    At(6, 6)->Pop()->Release();
    auto cells = board->GetEmptySlots();
    EXPECT_EQ(*cells, (std::vector<NodeIndex>{{0, 4}, {2, 1}, {6, 6}, {7, 3}}));
    // The list comes from a pool and is moved back into it, so cells must not be read after this.
    Extend::Pool::ObjectPoolWithAction::Recycle(std::move(cells));
}

TEST_F(BoardTest, RegistryLogsDuplicatesMissingAndWrongKinds) {
    engine::LogCapture log;
    Goblin* g = PutGoblin(0, 0);
    // PutGoblin has already registered the goblin, so this second call is the duplicate. It is
    // logged with the goblin's hash code and the list keeps a single entry.
    board->RegisterStuffing(g, ESlotType::Goblin);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "棋盘上已经存在该事物: Goblin " + std::to_string(g->GetHashCode())), 1);
    EXPECT_EQ(board->GoblinList.size(), 1u);
    // The kind passed in chooses the list, not the piece's own kind. Door and Empty have no list
    // and log a type error, while Block has one that does not hold this goblin and logs it as
    // missing.
    board->RegisterStuffing(g, ESlotType::Door);
    board->UnregisterStuffing(g, ESlotType::Empty);
    board->UnregisterStuffing(g, ESlotType::Block);
    // For null and for the Player kind the test only asks that the goblin list stays as it was.
    board->RegisterStuffing(nullptr, ESlotType::Goblin);
    board->RegisterStuffing(g, ESlotType::Player);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "RegisterStuffing Type Error :Door"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UnregisterStuffing Type Error :Empty"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "棋盘上不存在该事物: Block"), 1);
    EXPECT_EQ(board->GoblinList.size(), 1u);
    // Release takes the goblin out of the registry by itself; no separate unregister call is
    // needed.
    g->Release();
    EXPECT_TRUE(board->GoblinList.empty());
}

TEST_F(BoardTest, FallPassesOverABlockToTheLowestEmptyCell) {
    auto block = std::make_unique<BlockUnit>();
    // The board takes ownership here, and b stays usable as a plain pointer for the push and the
    // checks below.
    BlockUnit* b = board->Adopt(std::move(block));
    b->Init(scene.CreateObject("block"), ctrl.get(), nullptr);
    At(1, 2)->Push(b);
    Goblin* g = PutGoblin(2, 2);
    Goblin* top = PutGoblin(5, 2);
    Goblin* settled = PutGoblin(0, 5);
    board->FallGoblin();
    EXPECT_EQ(g->Slot, At(0, 2));
    EXPECT_EQ(top->Slot, At(2, 2));  // lower rows move first, so the upper one lands on the freed row
    EXPECT_EQ(settled->Slot, At(0, 5));
    // The slots change at once, but the piece is still on its way: the flag clears and the
    // transform reaches the cell's height only as the frames run.
    EXPECT_TRUE(g->IsFalling);
    EXPECT_EQ(At(1, 2)->Stuffing, b);
    // The list stays in the cell order the fall ran in (sorted in place).
    std::vector<StuffingBase*> expected{settled, g, top};
    // The order is that of the cells before the fall: 0,5 then 2,2 then 5,2. Sorted by the cells
    // after it, g on 0,2 would come before settled on 0,5.
    EXPECT_EQ(board->GoblinList, expected);
    Frames(60);
    EXPECT_FALSE(g->IsFalling);
    EXPECT_FLOAT_EQ(g->Trans->LocalPosition().y, At(0, 2)->Position.y);
}

TEST_F(BoardTest, RefillDrawsColourThenDelayPerCellAndTilesOnlyTheDelay) {
    // Leaves 0,4 and 1,4 open, and the door cell is empty too, so the fill has exactly three cells
    // to serve.
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            if (!(y == 4 && x < 2)) PutGoblin(x, y, EUnitColor::Color2);
    const float topBorder = static_cast<float>(BoardCamera::Instance()->Border.top);
    LevelBoard::GoblinTiles tiles;
    TileData tile;
    tile.Index = {7, 3};
    tile.IsRandomColor = false;
    tile.Color = ETileColor::Color4;
    tiles[tile.Index] = tile;
    // The fall delays come from the controller's generator, the one the fill is given.
    ctrl->Random = std::make_unique<GameRandom>(77);
    GameRandom& random = *ctrl->Random;
    // A second generator with the same seed repeats the fill's draws by hand. The calls below must
    // keep the fill's order and ranges, colour, delay, colour, delay, delay, or every later value
    // shifts.
    GameRandom replay(77);
    board->FillGoblin(random, &tiles);
    const auto& colors = ctrl->AvailableColors;
    // The draw is an index into the available colours, not a colour value, so the list needs at
    // least four entries here.
    const EUnitColor first = colors[static_cast<size_t>(replay.Next(0, 4))];
    replay.Next(0, 20);
    const EUnitColor second = colors[static_cast<size_t>(replay.Next(0, 4))];
    replay.Next(0, 20);
    replay.Next(0, 20);  // the door tile: its delay only
    auto* g0 = static_cast<Goblin*>(At(0, 4)->Stuffing);
    auto* g1 = static_cast<Goblin*>(At(1, 4)->Stuffing);
    auto* door = static_cast<Goblin*>(board->GetSlot({7, 3})->Stuffing);
    ASSERT_TRUE(g0 && g1 && door);
    EXPECT_EQ(g0->UnitColor, first);
    EXPECT_EQ(g1->UnitColor, second);
    EXPECT_EQ(door->UnitColor, EUnitColor::Color4);
    // Both generators must now stand at the same point. One draw too many or too few in the fill,
    // such as a colour drawn for the fixed tile, would almost surely make these differ.
    EXPECT_EQ(random.Next(0, 1000000), replay.Next(0, 1000000));
    // Spawn points: the first goblin of column 4 above row 0, the second above row 1.
    EXPECT_FLOAT_EQ(g0->Trans->LocalPosition().y, At(0, 4)->Position.y + topBorder);
    EXPECT_FLOAT_EQ(g1->Trans->LocalPosition().y, At(1, 4)->Position.y + topBorder);
}

// Column 3 can need eight spawns in one fill, its seven cells and the door cell above them, so the
// eighth call must still give a place of its own.
TEST_F(BoardTest, AnEighthSpawnInColumnThreeStandsARowAboveTheSeventh) {
    FillPosition* fill = board->BoardRoot->FillPositionComp.Get();
    // The count of spawns per column carries over between calls, so it is reset before positions
    // are compared.
    fill->ResetRowIndex();
    engine::Vector3 p[8];
    for (auto& v : p) v = fill->GetFillPos(3);
    const float spacing = p[6].y - p[5].y;
    EXPECT_GT(spacing, 0.0f);
    EXPECT_FLOAT_EQ(p[7].y, p[6].y + spacing);
    EXPECT_FLOAT_EQ(p[7].x, p[6].x);
    // A full refill of the empty board fills the door cell too.
    GameRandom random(3);
    board->FillGoblin(random, nullptr);
    EXPECT_EQ(board->GoblinList.size(), 50u);
}

TEST_F(BoardTest, AFillWithoutColoursOrPoolLeavesCellsEmptyAndLogs) {
    engine::LogCapture log;
    // Each of the 50 empty cells tries on its own, so the error comes once per cell and the fill
    // still runs to its end.
    ctrl->AvailableColors.clear();
    GameRandom random(1);
    board->FillGoblin(random, nullptr);
    EXPECT_TRUE(board->GoblinList.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no colours"), 50);
    // With a single colour every draw lands on the one whose pool is removed next, which makes the
    // count of 50 exact.
    ctrl->AvailableColors = {EUnitColor::Color2};
    LevelPool::SetGoblinPool(EUnitColor::Color2, nullptr);
    log.Clear();
    board->FillGoblin(random, nullptr);
    EXPECT_TRUE(board->GoblinList.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[GetGoblin]颜色错误 Color2"), 50);
    EXPECT_TRUE(At(0, 0)->IsEmpty());
}

TEST_F(BoardTest, DoorSetUpAndItsFailures) {
    engine::LogCapture log;
    fake->refused = {"NoSuchDoor"};
    board->SetDoor(EDoorType::Normal, "NoSuchDoor", 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "door template \"NoSuchDoor\""), 1);
    EXPECT_FALSE(board->GetSlot({7, 3})->HasStuffing());
    // After a failed set-up the door object still exists but is marked released, and its slot
    // stays free for the next attempt.
    EXPECT_TRUE(board->Door->IsReleased);
    board->SetDoor(EDoorType::Boss, "", 999999);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "怪物ID错误：999999"), 1);
    EXPECT_FALSE(board->GetSlot({7, 3})->HasStuffing());
    board->SetDoor(EDoorType::Normal, "Door_1", 0);
    EXPECT_EQ(board->GetSlot({7, 3})->SlotType, ESlotType::Door);
    // The board owns the door; the slot only points at it.
    EXPECT_EQ(board->GetSlot({7, 3})->Stuffing, board->Door.get());
    int opened = 0;
    board->OnDoorOpen.push_back([&] { ++opened; });
    board->OpenDoor();
    EXPECT_EQ(opened, 1);
    // Opening recolours the slot as well, to Last, the colour that marks an open door.
    EXPECT_EQ(board->GetSlot({7, 3})->UnitColor, EUnitColor::Last);
}

TEST_F(BoardTest, ClearEmptiesEveryListSlotAndTheDoor) {
    board->SetBoardBg("Bg_1", "Fg_1");
    board->SetDoor(EDoorType::Normal, "Door_1", 0);
    GameRandom random(5);
    board->FillGoblin(random, nullptr);
    At(0, 0)->Effect.Set(EEffectType::DescreaseAtk, EEffectTiming::Stay, false);
    ASSERT_TRUE(board->BgObj() && board->FgObj());
    board->PlantRootRecord.Add({1, 1});
    board->Clear();
    for (auto* list : {&board->GoblinList, &board->BossList, &board->TrapList, &board->BlockList, &board->SourceList, &board->ChestList})
        EXPECT_TRUE(list->empty());
    EXPECT_TRUE(board->DecoratorList.empty());
    EXPECT_FALSE(board->PlantRootRecord.Contains({1, 1}));
    for (Slot* slot : board->BoardList) {
        // BoardList holds the door slot too, so this also covers the door's kind, effect and
        // piece.
        EXPECT_EQ(slot->SlotType, ESlotType::Empty) << slot->Index.ToString();
        EXPECT_EQ(slot->Effect.Type, EEffectType::None);
        EXPECT_FALSE(slot->HasStuffing());
    }
    EXPECT_EQ(board->BgObj(), nullptr);
    // Clear releases the door but keeps the object, so the pointer can still be read here.
    EXPECT_TRUE(board->Door->IsReleased);
    // Clearing twice is harmless.
    engine::LogCapture log;
    board->Clear();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(BoardCameraTest, FitsTallScreensAndComputesTheBorder) {
    struct Case {
        int w, h;
        float size;
        int top, bottom;
    };
    // The size grows with the height at equal width: 10 * 2400 / 1920 = 12.5. The border is in
    // whole units, and 12.5 goes outwards to 13 and -13.
    for (const Case& c : {Case{1080, 1920, 10.0f, 10, -10}, Case{1080, 2400, 12.5f, 13, -13}}) {
        engine::Scene scene;
        engine::GameObject* o = scene.CreateObject("Main Camera");
        auto* camera = o->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(10.0f);
        auto* board = o->AddComponent<BoardCamera>();
        // Emptied first so that the values checked below can only come from SetUp.
        board->Border = {};
        camera->SetOrthographicSize(10.0f);
        board->SetUp(c.w, c.h);
        EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-3f) << c.h;
        EXPECT_EQ(board->Border.top, c.top);
        EXPECT_EQ(board->Border.bottom, c.bottom);
    }
}

TEST_F(BoardTest, SingleEffectsReuseTheirObjectAndAnotherNameReplacesIt) {
    engine::GameObject* a = LevelPool::ShowSingleEff(ESingleEffectTag::DoorOpen, "Eff_A", {1, 0, 0});
    ASSERT_NE(a, nullptr);
    // The reference can tell that its object was destroyed; the plain pointer a cannot, and must
    // not be followed after the replacement.
    engine::Ref<engine::GameObject> first = a;
    EXPECT_EQ(LevelPool::ShowSingleEff(ESingleEffectTag::DoorOpen, "Eff_A", {2, 0, 0}), a);
    EXPECT_FLOAT_EQ(a->GetTransform()->LocalPosition().x, 2.0f);
    engine::GameObject* b = LevelPool::ShowSingleEff(ESingleEffectTag::DoorOpen, "Eff_B", {0, 0, 0});
    EXPECT_NE(b, a);
    // The destruction of the replaced object is checked after a frame has run, not straight after
    // the call.
    Frames(1);
    EXPECT_TRUE(first.IsDestroyed());
    EXPECT_EQ(LevelPool::ShowSingleEff(ESingleEffectTag::PlayerEnter, "", {0, 0, 0}), nullptr);
    // Two objects for the three named shows: Eff_A was made once and moved on its second show,
    // then Eff_B was made.
    EXPECT_EQ(fake->made.size(), 2u);
}
