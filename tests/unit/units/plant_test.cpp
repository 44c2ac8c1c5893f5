// The vines and their owners on a small board: segment shapes, growth and its choices, cuts, the
// owners' hit points, the vine elite's anger cycle and the plant's sweep, and release at any
// moment (nothing of a released enemy runs afterwards).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Config/BlockData.h"
#include "Config/MonsterData.h"
#include "Config/ScriptableConfigManager.h"
#include "board/BoardEnums.h"
#include "engine/anim/SkeletalAnimation.h"
#include "framework/messaging/Scheduler.h"
#include "unit/board/BoardFixture.h"
#include "units/BlockUnit.h"
#include "units/Boss_Plant.h"
#include "units/Elite_Vine.h"
#include "units/EnemyRecords.h"
#include "units/PlantPoint.h"
#include "units/PlantTentacle.h"
#include "units/PlayerUnit.h"
#include "units/SpikeWeed.h"
#include "units/TentacleConfig.h"
#include "units/anim/AnimComp_BossPlant.h"
#include "units/anim/AnimComp_Skeletal.h"

using namespace GameLogic;
using anim_test::Clip;

namespace {

// The clips of a segment: its 16 shapes, the angry loops and the attacks ("attack" at 0.3 s).
std::vector<Clip> TentacleClips() {
    // The shape names are read from a default TentacleConfig and not written out again, so the
    // test skeleton has a clip for each shape the code can ask for. The event sits halfway through
    // the 0.6 s attack, so a strike lands before its clip ends.
    std::vector<Clip> clips;
    TentacleConfig names;
    for (const auto& info : names.tentacleInfo) clips.push_back({info.name, 0.4f, {}});
    for (const char* d : {"L", "R", "U", "D"}) {
        clips.push_back({std::string("angry_") + d, 0.5f, {}});
        clips.push_back({std::string("attack_") + d, 0.6f, {{0.3f, "attack"}}});
    }
    return clips;
}

// Scene objects of the board: the vine segment and the spike weed get what their templates carry;
// anything else is a plain object (as the board fixture's).
class PlantObjects final : public ISceneObjects {
public:
    // Paths in the order of creation. Tests note the size before an action and look at what was
    // added after it, which shows whether anything was spawned and of which kind.
    std::vector<std::string> made;
    bool refuseWeeds = false;
    // Chooses the parts by a substring of the path, so the folder and the rest of the name do not
    // matter. Each call makes a new object in the current scene, under the given parent.
    engine::GameObject* Instance(const std::string& path, engine::GameObject* parent, EAllocType) override {
        made.push_back(path);
        engine::Scene* scene = engine::Scene::Current();
        engine::GameObject* obj = scene->CreateObject(path, parent);
        if (path.find("Tentacle") != std::string::npos) {
            scene->CreateObject("body", obj);
            // The skeleton is built from TentacleClips, which is what lets Names read a segment's
            // shape from the animation it plays.
            obj->AddComponent<engine::SkeletalAnimation>()->SetSkeletonData(anim_test::MakeSkeleton(TentacleClips(), "tentacle"));
            obj->AddComponent<TentacleConfig>();
        } else if (path.find("SpikeWeed") != std::string::npos) {
            if (refuseWeeds) return obj;
            scene->CreateObject("body", obj);
            obj->AddComponent<SpikeWeed>();
            obj->AddComponent<engine::SkeletalAnimation>()->SetSkeletonData(anim_test::MakeSkeleton({{"thorn", 0.5f, {}}}, "weed"));
        }
        return obj;
    }
    // Destroys the object instead of pooling it, so a later Instance call has to create and record
    // a new one. A null object, or one that has already left its scene, is passed over.
    void Release(engine::GameObject* obj, bool, int) override {
        if (obj && obj->GetScene()) obj->GetScene()->Destroy(obj);
    }
    std::shared_ptr<const engine::ObjectTemplate> LoadTemplate(const std::string&, EAllocType) override { return nullptr; }
};

// A hero whose hits are counted.
class CountingHero final : public PlayerUnit {
public:
    int hits = 0;
    // Counts the call and takes no points, so the hero outlives strikes and sweeps and a test can
    // tell one hit from two.
    bool BeAttack(StuffingBase*, int) override {
        ++hits;
        return false;
    }
};

// Supplies one range, the eight cells around a centre without (0,0) itself. The lambda holds its
// own copy of the document, so it stays valid after this function returns, and it answers nullopt
// for other paths.
Config::DataSource Ranges() {
    nlohmann::json doc = {{"NodeRanges", {{{"Name", "fangxing_1"}, {"Range", {{{"x", 1}, {"y", -1}}, {{"x", 1}, {"y", 0}}, {{"x", 1}, {"y", 1}},
                                                                          {{"x", 0}, {"y", -1}}, {{"x", 0}, {"y", 1}}, {{"x", -1}, {"y", -1}},
                                                                          {{"x", -1}, {"y", 0}}, {{"x", -1}, {"y", 1}}}}}}}};
    return [doc](const std::string& path) -> std::optional<nlohmann::json> {
        if (path != ScriptableConfigManager::RangeDataPath) return std::nullopt;
        return doc;
    };
}

// Adds enemy rows, scene objects and builders for vines, plants and blocks to the board fixture.
// Everything is public, ctrl included through the using declaration, because the release test
// passes a PlantTest& to functions that call these helpers; protected members could not be reached
// through a base reference there.
class PlantTest : public boardtest::BoardTest {
public:
    using boardtest::BoardTest::ctrl;
    void SetUp() override {
        BoardTest::SetUp();
        auto objects = std::make_unique<PlantObjects>();
        // Borrowed before the move; the pool owns the objects afterwards.
        plantObjects = objects.get();
        LevelPool::SetObjects(std::move(objects));
        ScriptableConfigManager::Instance().Initialize(Ranges());
        // The scheduler and the enemy records are shared by the whole process. Without clearing
        // them, callbacks and record 0 of an earlier test would still be there.
        Scheduler::Instance().Clear();
        EnemyRecords::Run().Clear();
        vineRow.ID = 501;
        vineRow.ScriptName = "Elite_Vine";
        vineRow.Hp = 3;
        vineRow.UnitColor = EUnitColor::Color4;
        vineRow.AttackRangeName = "0";
        vineRow.CustomParams = "4";
        plantRow.ID = 701;
        plantRow.ScriptName = "Boss_Plant";
        plantRow.Hp = 15;
        plantRow.UnitColor = EUnitColor::Last;
        plantRow.CustomParams = "plant_enter";
        blockRow.ID = 11;
        blockRow.Hp = 3;
    }
    void TearDown() override {
        // Scheduled callbacks are dropped before the board they may refer to is taken down.
        Scheduler::Instance().Clear();
        BoardTest::TearDown();
    }
    // One frame runs the scheduler, then the scene by 1/60 s, then the flush. The flush comes last
    // so that pieces released during the frame are dealt with after the code that might still be
    // using them. Sixty frames make one second, so an event at 0.4 s comes around frame 24 of its
    // clip.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Scheduler::Instance().Update();
            scene.Tick(1.0 / 60);
            board->FlushRetired();
        }
    }
    // Runs the piece's turn to its end (at most `frames` frames); false when it did not end.
    bool Turn(StuffingBase* piece, int frames = 600) {
        piece->StartRound();
        // The flag is tested before each frame, so a turn that finishes inside StartRound costs no
        // frame, and a turn that never ends stops the loop at the limit, which is ten seconds by
        // default.
        for (int i = 0; i < frames && !piece->IsRoundComplete; ++i) Step(1);
        return piece->IsRoundComplete;
    }
    // Empties a cell of the filled board.
    void Free(int x, int y) {
        // The occupant is released first and the cell is popped in either case, so the call also
        // works on a cell that is already empty.
        if (StuffingBase* held = At(x, y)->Stuffing) held->Release();
        At(x, y)->Pop();
    }
    CountingHero* PutHero(int x, int y) {
        Free(x, y);
        CountingHero* hero = board->Adopt(std::make_unique<CountingHero>());
        hero->Init(scene.CreateObject("hero"), ctrl.get());
        At(x, y)->Push(hero);
        ctrl->Player = hero;
        return hero;
    }
    // Writes the parameter into the shared vineRow, so a second vine made with another value also
    // changes the row the first was initialised from. The skeleton has to be on the object before
    // Init, and BuildAI follows Init.
    Elite_Vine* PutVine(int x, int y, const std::string& params = "4") {
        vineRow.CustomParams = params;
        Free(x, y);
        Elite_Vine* v = board->Adopt(std::make_unique<Elite_Vine>());
        engine::GameObject* obj = scene.CreateObject("Elite_Vine");
        scene.CreateObject("body", obj);
        obj->AddComponent<engine::SkeletalAnimation>()->SetSkeletonData(anim_test::MakeSkeleton(anim_test::PieceClips()));
        v->Init(obj, ctrl.get(), &vineRow);
        v->BuildAI();
        At(x, y)->Push(v);
        return v;
    }
    // The plant stands at (7,3), above the seven rows the goblins fill. Its skeleton hangs on the
    // child "Boss", whereas a vine carries its own on the object itself.
    Boss_Plant* PutPlant() {
        Boss_Plant* p = board->Adopt(std::make_unique<Boss_Plant>());
        engine::GameObject* obj = scene.CreateObject("Boss_Plant");
        engine::GameObject* figure = scene.CreateObject("Boss", obj);
        scene.CreateObject("body", figure);
        // The "die" event at 0.4 s of "vine_boom" is the moment the death test waits for before it
        // looks at the broken door.
        figure->AddComponent<engine::SkeletalAnimation>()->SetSkeletonData(anim_test::MakeSkeleton(
            {{"idle", 1.0f, {}}, {"enter", 0.8f, {}}, {"vine_boom", 0.8f, {{0.4f, "die"}}}, {"attack1_1", 0.3f, {}}, {"attack1_2", 0.5f, {}},
             {"attack1_3", 0.5f, {}}, {"attack1_4", 0.3f, {}}, {"injured_1", 0.2f, {}}, {"injured_2", 0.2f, {}}, {"injured_3", 0.2f, {}},
             {"injured_4", 0.2f, {}}, {"angry", 0.2f, {}}}));
        scene.CreateObject("door", obj);
        p->Init(obj, ctrl.get(), &plantRow);
        p->BuildAI();
        At(7, 3)->Push(p);
        return p;
    }
    BlockUnit* PutBlock(int x, int y) {
        Free(x, y);
        BlockUnit* b = board->Adopt(std::make_unique<BlockUnit>());
        b->Init(scene.CreateObject("block"), ctrl.get(), &blockRow);
        At(x, y)->Push(b);
        return b;
    }
    // The cells of a root's segments from the first.
    static std::vector<NodeIndex> Cells(const PlantPoint& root) {
        // Follows Next from the root's first segment, so the result runs from the root to the tip
        // and is empty when no segment has grown. Each linked segment must still have its slot.
        std::vector<NodeIndex> out;
        for (PlantTentacle* t = root.RootTentacle; t; t = t->Next) out.push_back(t->Slot->Index);
        return out;
    }
    static std::vector<std::string> Names(const PlantPoint& root) {
        std::vector<std::string> out;
        for (PlantTentacle* t = root.RootTentacle; t; t = t->Next) {
            // Reads the clip now playing on track 0, and the name is empty if nothing plays. The
            // cast is unchecked and relies on segments having a skeletal animation, which
            // PlantObjects gives them.
            engine::TrackEntry* e = static_cast<AnimComp_Skeletal*>(t->Anim.get())->GetSkeletalAnimation()->State().GetCurrent(0);
            out.push_back(e ? e->AnimationName() : "");
        }
        return out;
    }
    static constexpr EUnitColor kColors[] = {EUnitColor::Color1, EUnitColor::Color2, EUnitColor::Color3, EUnitColor::Color4};
    // Fills just the empty cells, so pieces placed earlier stay. A step in x moves the colour by
    // one and a step in y by two, so edge neighbours differ: (0,0) is Color1, (1,0) is Color2 and
    // (0,1) is Color3.
    void FillGoblins() {
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 7; ++y)
                if (At(x, y)->IsEmpty()) PutGoblin(x, y, kColors[(x + 2 * y) % 4]);
    }

    PlantObjects* plantObjects = nullptr;
    Config::MonsterData vineRow, plantRow;
    Config::BlockData blockRow;
};

}  // namespace

TEST(TentacleConfigTest, ShapeNamesAndMissingPairs) {
    TentacleConfig config;
    // The order is fixed: four one-letter shapes for tips, four straight ones, then the eight
    // turns. In a two-letter name the first letter is the segment's own direction and the second
    // that of the next segment.
    const char* expected[] = {"L", "R", "U", "D", "LL", "RR", "UU", "DD", "LU", "LD", "RU", "RD", "UL", "UR", "DL", "DR"};
    ASSERT_EQ(config.tentacleInfo.size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(config.tentacleInfo[i].name, expected[i]) << i;
    EXPECT_EQ(config.GetAnimName(EDirection::Up, EDirection::Right), "UR");
    // None as the second direction means that nothing follows, which gives the one-letter tip
    // shape.
    EXPECT_EQ(config.GetAnimName(EDirection::Down, EDirection::None), "D");
    engine::LogCapture log;
    EXPECT_EQ(config.GetAnimName(EDirection::Left, EDirection::Right), "");  // a vine never turns back
    EXPECT_EQ(config.GetAnimName(EDirection::None, EDirection::Up), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "获取藤蔓方向错误：Left Right"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "获取藤蔓方向错误：None Up"), 1);
    EXPECT_EQ(config.GetAngryName(EDirection::Down), "angry_D");
    EXPECT_EQ(config.GetAttackName(EDirection::Left), "attack_L");
    // Asking for an attack without a direction gives an empty name, not a clip that does not
    // exist.
    EXPECT_EQ(config.GetAttackName(EDirection::None), "");
}

TEST_F(PlantTest, AFirstSegmentKillsTheGoblinOnTheRootAndEachSegmentHoldsItsShape) {
    Elite_Vine* vine = PutVine(4, 3);  // root below it at (3,3)
    Goblin* onRoot = PutGoblin(3, 3);
    ASSERT_TRUE(vine->TentacleRoot);
    EXPECT_EQ(vine->TentacleRoot->Index(), (NodeIndex{3, 3}));
    EXPECT_TRUE(board->PlantRootRecord.Contains({3, 3}));
    // Only the first cell is free below; the chain must go down then sideways.
    for (int y = 0; y < 7; ++y)
        if (y != 3) PutBlock(2, y), PutBlock(3, y);
    // Closes the left of (1,3). The third segment then has two ways on, (0,3) or (1,4), and the
    // checks on the names below allow for both.
    PutBlock(1, 2);
    ASSERT_TRUE(vine->TentacleRoot->GrowLeaf());
    // The first segment takes the root's own cell, so the goblin standing there has to go before
    // the segment can hold it.
    EXPECT_TRUE(onRoot->IsReleased);
    PlantTentacle* first = vine->TentacleRoot->RootTentacle;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Direction, EDirection::Down);
    EXPECT_EQ(first->UnitColor, EUnitColor::All);
    EXPECT_EQ(first->CurHp, Elite_Vine::kLeafHp);
    ASSERT_TRUE(vine->TentacleRoot->GrowLeaf());  // (2,3)
    ASSERT_TRUE(vine->TentacleRoot->GrowLeaf());  // (1,3)
    ASSERT_TRUE(vine->TentacleRoot->GrowLeaf());  // (0,3) or (1,4)
    EXPECT_EQ(vine->TentacleRoot->TentacleCount(), 4);
    EXPECT_TRUE(vine->TentacleRoot->IsFull());
    // At the length limit GrowLeaf refuses and returns false, so a caller can tell a full vine
    // from one that has grown.
    EXPECT_FALSE(vine->TentacleRoot->GrowLeaf());
    const auto cells = Cells(*vine->TentacleRoot);
    EXPECT_EQ(cells[1], (NodeIndex{2, 3}));
    EXPECT_EQ(cells[2], (NodeIndex{1, 3}));
    const auto names = Names(*vine->TentacleRoot);
    EXPECT_EQ(names[0], "DD");
    EXPECT_EQ(names[1], "DD");
    // A segment's name changes when another grows after it. If the fourth went down to (0,3), the
    // last two read "DD" and "D"; if it went right to (1,4), they read "DR" and "R".
    EXPECT_EQ(names[3], cells[3] == NodeIndex(0, 3) ? "D" : "R");
    EXPECT_EQ(names[2], cells[3] == NodeIndex(0, 3) ? "DD" : "DR");
    // Each segment adds its index to the root's sorting order (0 for a vine that grows down).
    EXPECT_EQ(vine->TentacleRoot->Leaf->Index, 3);
    EXPECT_EQ(vine->TentacleRoot->DefaultSortingOrder(), 0);
    EXPECT_EQ(EnemyRecords::Run().At(0)->grown, 4);
}

TEST_F(PlantTest, ThePlantsInnerRootsGrowAlongTheTopRowAndNoRootGrowsIntoAnother) {
    // Seeded draws decide the free choices; over many seeds the rules hold every time.
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // Each seed starts from a fresh board; vines left from the seed before would take away
        // cells and change the choices.
        TearDownForTest();
        SetUpForTest();
        // Set after the new set-up and before anything grows, so the choices depend on the seed
        // alone and a failing seed can be run again.
        ctrl->Random = std::make_unique<GameRandom>(seed);
        FillGoblins();
        Boss_Plant* plant = PutPlant();
        // The roots grow in turn, one segment per round, so they compete for cells as they would
        // in play. Results are ignored because a root that is shut in may fail to grow.
        for (int turn = 0; turn < 5; ++turn)
            for (auto& root : plant->TentacleRoots) root->GrowLeaf();
        const auto inner1 = Cells(*plant->TentacleRoots[2]);
        const auto inner2 = Cells(*plant->TentacleRoots[3]);
        ASSERT_GE(inner1.size(), 2u);
        // The inner roots take (6,2)..(6,4) first: the left one grows right into (6,2).
        EXPECT_EQ(inner1[1], (NodeIndex{6, 2}));
        EXPECT_EQ(inner2[1], (NodeIndex{6, 4}));
        // Shared by all the roots: a failed insert means that two vines, or one vine twice, hold
        // the same cell.
        std::set<NodeIndex> seen;
        for (auto& root : plant->TentacleRoots) {
            const auto cells = Cells(*root);
            EXPECT_LE(cells.size(), 5u);
            for (std::size_t i = 0; i < cells.size(); ++i) {
                EXPECT_TRUE(seen.insert(cells[i]).second) << cells[i].ToString();
                // The first segment is left out because it stands on its own root's cell, which is
                // on record. The ones after it must keep off all root cells, their own included.
                if (i > 0) EXPECT_FALSE(board->PlantRootRecord.Contains(cells[i])) << cells[i].ToString();
            }
        }
        // Each grown segment gave the plant a hit point only through its turn; growth alone does not.
        EXPECT_EQ(plant->CurHp, plantRow.Hp);
    }
}

TEST_F(PlantTest, ACutKillsEverythingAfterItFromTheTipAndTheRootRestsOneTurn) {
    FillGoblins();
    Elite_Vine* vine = PutVine(6, 3);
    PlantPoint& root = *vine->TentacleRoot;
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Turn(vine));
    // Growth through a turn gives the owner one point per segment: 3 + 4 = 7.
    EXPECT_EQ(vine->CurHp, vineRow.Hp + 4);
    const auto before = Cells(root);
    ASSERT_EQ(before.size(), 4u);
    std::vector<NodeIndex> killedOrder;
    PlantTentacle* second = root.RootTentacle->Next;
    // The listener goes on the second segment and all after it, so the list shows which ones died
    // and in what order. It reads the cell from the segment, which must therefore still have its
    // slot when the kill is raised.
    for (PlantTentacle* t = second; t; t = t->Next)
        t->BeKillEvt = [&killedOrder](StuffingBase* s) { killedOrder.push_back(s->Slot->Index); };
    CountingHero* hero = PutHero(0, 0);
    hero->SetAttack(9);
    EXPECT_TRUE(second->BeAttack(hero, 9));
    Step(1);
    // The cut falls on the second segment, but the tip dies first and the struck segment last. The
    // list would be reversed if the kill ran forward from the cut.
    EXPECT_EQ(killedOrder, (std::vector<NodeIndex>{before[3], before[2], before[1]}));
    EXPECT_EQ(Cells(root), (std::vector<NodeIndex>{before[0]}));
    // The remaining first segment has to become the tip again, with no Next, or later growth would
    // start from a released one.
    EXPECT_EQ(root.Leaf, root.RootTentacle);
    EXPECT_EQ(root.RootTentacle->Next, nullptr);
    EXPECT_TRUE(At(before[1].x, before[1].y)->IsEmpty());
    // Three segments lost: one hit point each.
    EXPECT_EQ(vine->CurHp, vineRow.Hp + 1);
    // The root skips its next growth, then grows again.
    EXPECT_TRUE(Turn(vine));
    EXPECT_EQ(root.TentacleCount(), 1);
    EXPECT_TRUE(Turn(vine));
    EXPECT_EQ(root.TentacleCount(), 2);
    // This figure is the number standing now, not the total ever grown, which would be 5 here.
    EXPECT_EQ(EnemyRecords::Run().At(0)->segments, 2);
}

TEST_F(PlantTest, LosingSegmentsNeverTakesTheOwnerBelowOneHitPoint) {
    FillGoblins();
    Boss_Plant* plant = PutPlant();
    // Set by hand far below the number of segments about to be lost. Calling GrowLeaf directly
    // adds no points, so the plant still has 2 when the vines die.
    plant->CurHp = 2;
    for (int i = 0; i < 3; ++i)
        for (auto& root : plant->TentacleRoots) root->GrowLeaf();
    // Killing the first segment takes the whole vine with it. Four roots lose at least one segment
    // each, which would bring 2 points below zero without the limit.
    for (auto& root : plant->TentacleRoots) root->RootTentacle->KillSelf();
    Step(1);
    EXPECT_EQ(plant->CurHp, 1);
    EXPECT_FALSE(plant->IsDead);
    for (auto& root : plant->TentacleRoots) {
        EXPECT_EQ(root->RootTentacle, nullptr);
        // Losing a whole vine marks its root to miss one growth, just as a partial cut does.
        EXPECT_TRUE(root->StopGrowOnce());
    }
    EXPECT_TRUE(board->TrapList.empty());
}

// The owner's death kills its vine from the first segment: every segment leaves its predecessor
// before it reports, so the walks and the tip's calming never reach a released segment.
TEST_F(PlantTest, AVineKilledFromItsFirstSegmentLeavesNothingPointingAtReleasedSegments) {
    FillGoblins();
    Elite_Vine* vine = PutVine(6, 3);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Turn(vine));
    // A full vine does not turn angry within its own turn; the start of the player's round does
    // that. The tip has to be angry here so that the death also goes through calming it.
    ctrl->OnPlayerRoundStart();
    ASSERT_TRUE(vine->IsAngry);
    ASSERT_TRUE(vine->TentacleRoot->Leaf->IsAngry);
    // Opened after the growth, so the errors counted are those of the death and the three frames
    // after it.
    engine::LogCapture log;
    CountingHero* hero = PutHero(0, 0);
    hero->SetAttack(20);
    EXPECT_TRUE(vine->BeAttack(hero, 20));
    EXPECT_TRUE(vine->IsReleased);
    // Four segments and their owner die, and the owner alone counts as a kill.
    EXPECT_EQ(ctrl->kills.size(), 1u);
    EXPECT_TRUE(board->TrapList.empty());
    Step(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    const EnemyRecord* r = EnemyRecords::Run().At(0);
    EXPECT_TRUE(r->dead);
    EXPECT_EQ(r->segments, 0);
    // The total of segments grown survives the death, while the number standing drops to 0.
    EXPECT_EQ(r->grown, 4);
}

TEST_F(PlantTest, TheVineEliteGrowsTurnsAngryWhenFullStrikesWithItsTipAndCalms) {
    FillGoblins();
    Elite_Vine* vine = PutVine(6, 3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Turn(vine));
        ctrl->OnPlayerRoundStart();
        // Anger needs the full length: after the first three turns the vine stays calm, and after
        // the fourth (i == 3) it is angry.
        EXPECT_EQ(vine->IsAngry, i == 3) << i;
    }
    EXPECT_EQ(vine->CurHp, vineRow.Hp + 4);
    PlantTentacle* tip = vine->TentacleRoot->Leaf;
    // The hero beside the tip; the owner and its own segments are spared.
    const NodeIndex at = tip->Slot->Index;
    NodeIndex heroCell = NodeIndex::Invalid;
    for (NodeIndex d : {NodeIndex{-1, 0}, NodeIndex{0, -1}, NodeIndex{0, 1}, NodeIndex{-1, -1}, NodeIndex{-1, 1}}) {
        const NodeIndex c = at + d;
        // The offsets never raise the row, so x needs no upper check. The cell must hold a goblin,
        // as the hero may not replace a segment or the owner.
        if (c.x >= 0 && c.y >= 0 && c.y < 7 && At(c.x, c.y)->SlotType == ESlotType::Goblin) {
            heroCell = c;
            break;
        }
    }
    ASSERT_NE(heroCell, NodeIndex::Invalid);
    At(heroCell.x, heroCell.y)->Stuffing->Release();
    CountingHero* hero = PutHero(heroCell.x, heroCell.y);
    // Taken before the strike, since the tip's reach can include the vine's own segments; an equal
    // count afterwards shows that none was lost.
    const std::size_t segmentsBefore = board->TrapList.size();
    EXPECT_TRUE(Turn(vine));
    EXPECT_EQ(hero->hits, 1);
    EXPECT_FALSE(vine->IsAngry);
    EXPECT_FALSE(tip->IsAngry);
    EXPECT_EQ(board->TrapList.size(), segmentsBefore);
    const EnemyRecord* r = EnemyRecords::Run().At(0);
    EXPECT_EQ(r->attacks, 1);
    EXPECT_EQ(r->angers, 1);
    // A lower bound, because goblins near the tip may be struck too and their number depends on
    // how the vine grew.
    EXPECT_GE(r->hits, 1);
    EXPECT_EQ(r->heroHits, 1);
    // Still full when it calmed down: angry again at the next new round.
    ctrl->OnPlayerRoundStart();
    EXPECT_TRUE(vine->IsAngry);
    // A lost segment calms it.
    vine->TentacleRoot->Leaf->BeAttack(hero, 9);
    EXPECT_FALSE(vine->IsAngry);
}

TEST_F(PlantTest, TheVineElitesParameterNamesItsRootSide) {
    struct Row {
        std::string params;
        EDirection dir;
        NodeIndex offset;
        // The root's sorting order: 0 for a vine that goes down and -10 for the other three sides.
        // Values that name no side fall back to down; "2a" does so as well, so a leading digit is
        // not enough.
        int order;
    } rows[] = {{"1", EDirection::Left, {0, -1}, -10}, {"2", EDirection::Right, {0, 1}, -10}, {"3", EDirection::Up, {1, 0}, -10},
                {"4", EDirection::Down, {-1, 0}, 0},   {"9", EDirection::Down, {-1, 0}, 0},   {"x", EDirection::Down, {-1, 0}, 0},
                {"", EDirection::Down, {-1, 0}, 0},    {"2a", EDirection::Down, {-1, 0}, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.params);
        TearDownForTest();
        SetUpForTest();
        Elite_Vine* vine = PutVine(3, 3, row.params);
        EXPECT_EQ(vine->Direction(), row.dir);
        EXPECT_EQ(vine->RootOffset(), row.offset);
        ASSERT_TRUE(vine->TentacleRoot);
        // The root's cell is the owner's cell plus the offset: for "1" it is (3,3) + (0,-1) =
        // (3,2).
        EXPECT_EQ(vine->TentacleRoot->Index(), (NodeIndex{3, 3} + row.offset));
        EXPECT_EQ(vine->TentacleRoot->DefaultSortingOrder(), row.order);
    }
}

TEST_F(PlantTest, AVineEliteWhoseRootIsOffTheBoardGrowsNothingAndStillTakesTurns) {
    FillGoblins();
    At(0, 0)->Stuffing->Release();
    // Opened before the vine is built, because the message about the missing root comes from
    // building it.
    engine::LogCapture log;
    Elite_Vine* vine = PutVine(0, 0, "1");  // the root would be (0,-1)
    EXPECT_EQ(vine->TentacleRoot, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "is off the board: grows no vine"), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Turn(vine));
        ctrl->OnPlayerRoundStart();
    }
    EXPECT_FALSE(vine->IsAngry);
    EXPECT_EQ(vine->CurHp, vineRow.Hp);
    // The turns are still counted and still end. A vine without a root must not hold up the enemy
    // phase, and it gains neither anger nor points.
    EXPECT_EQ(EnemyRecords::Run().At(0)->turns, 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PlantTest, TheSweepCoversTheHerosColumnAndOneSideColumn) {
    struct Row {
        int heroColumn;
        int seed;
    } rows[] = {{0, 1}, {0, 2}, {0, 3}, {3, 1}, {3, 2}, {6, 1}, {6, 2}, {6, 5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.heroColumn) + " seed " + std::to_string(row.seed));
        TearDownForTest();
        SetUpForTest();
        // The hero comes before the range is computed, because the sweep is laid around its
        // column.
        PutHero(0, row.heroColumn);
        Boss_Plant* plant = PutPlant();
        // Replaced after the plant is built, so that the draw in SetAttackRange is the first one
        // from this seed.
        ctrl->Random = std::make_unique<GameRandom>(row.seed);
        // A second generator with the same seed foretells that draw: 0 takes the column on the
        // left, the other value the one on the right.
        const int draw = GameRandom(row.seed).Next(0, 2);
        const int side = draw == 0 ? row.heroColumn - 1 : row.heroColumn + 1;
        plant->SetAttackRange();
        std::vector<NodeIndex> expected;
        for (int r = 6; r >= 0; --r) {
            expected.push_back({r, row.heroColumn});
            // A side column off the board is dropped and not replaced by the other side. With the
            // hero in column 0 and a draw of 0, the side is -1 and just seven cells remain; in
            // column 3 it is always fourteen. Rows run from 6 down to 0, the hero's cell before
            // the side cell.
            if (side >= 0 && side < 7) expected.push_back({r, side});
        }
        EXPECT_EQ(plant->AttackRange(), expected);
    }
}

TEST_F(PlantTest, AStruckPlantTurnsAngryAfterItsTurnThenSweepsCalmsAndGrows) {
    FillGoblins();
    At(0, 3)->Stuffing->Release();
    CountingHero* hero = PutHero(0, 3);
    hero->SetAttack(1);
    Boss_Plant* plant = PutPlant();
    // Traps and blocks are spared: a block in the hero's column, one in each side column.
    At(3, 3)->Stuffing->Release();
    PutBlock(3, 3);
    // The side column is drawn at random, so both candidates get a block, and whichever is chosen
    // holds one to spare.
    for (int y : {2, 4}) {
        At(2, y)->Stuffing->Release();
        PutBlock(2, y);
    }
    EXPECT_FALSE(plant->BeAttack(hero, 1));
    EXPECT_TRUE(plant->IsAttackByPlayer());
    EXPECT_EQ(plant->CurHp, plantRow.Hp - 1);
    // This turn grows the vines and ends in anger; the sweep itself waits for the plant's next
    // turn.
    EXPECT_TRUE(Turn(plant));
    EXPECT_TRUE(plant->GetIsAngry());
    // Two columns of seven rows: with the hero in column 3 both side columns exist, so the count
    // does not depend on the draw.
    EXPECT_EQ(plant->ShownWarnings(), 14u);
    // 15 - 1 for the hit + 4 for the new segments = 18.
    EXPECT_EQ(plant->CurHp, plantRow.Hp - 1 + 4);  // four segments grew
    Step(40);  // the anger's own timer only completes the round again
    // Collected before the sweep, while the segments and blocks are still in place. At least two
    // are certain: the block at (3,3) and the one in row 2 of the chosen side column.
    std::set<NodeIndex> spared;
    for (NodeIndex c : plant->AttackRange()) {
        const Slot* s = At(c.x, c.y);
        if (s->SlotType == ESlotType::Trap || s->SlotType == ESlotType::Block) spared.insert(c);
    }
    EXPECT_GE(spared.size(), 2u);
    // Marks where the sweep's objects begin. The same turn grows new segments, which are recorded
    // as well, so the count below picks out the weeds by path.
    const std::size_t made = plantObjects->made.size();
    const int goblinsBefore = static_cast<int>(board->GoblinList.size());
    EXPECT_TRUE(Turn(plant));
    EXPECT_FALSE(plant->GetIsAngry());
    EXPECT_EQ(plant->ShownWarnings(), 0u);
    EXPECT_EQ(hero->hits, 1);
    int weeds = 0;
    for (std::size_t i = made; i < plantObjects->made.size(); ++i)
        if (plantObjects->made[i].find("SpikeWeed") != std::string::npos) ++weeds;
    // Every cell of the range but those that held a segment or a block when the sweep began.
    EXPECT_EQ(weeds, static_cast<int>(plant->AttackRange().size() - spared.size()));
    EXPECT_LT(static_cast<int>(board->GoblinList.size()), goblinsBefore);
    EXPECT_EQ(plant->WaitingSpikeweedCount(), 0);
    const EnemyRecord* r = EnemyRecords::Run().At(0);
    EXPECT_EQ(r->family, "door");
    EXPECT_EQ(r->turns, 2);
    EXPECT_EQ(r->angers, 1);
    EXPECT_EQ(r->attacks, 1);
    EXPECT_EQ(r->heroHits, 1);
    // Four roots grew one segment in each of the two turns, the one with the sweep included.
    EXPECT_EQ(r->grown, 8);
}

TEST_F(PlantTest, TheDeathShowBreaksTheDoorAndEndsThePerformance) {
    FillGoblins();
    Boss_Plant* plant = PutPlant();
    for (auto& root : plant->TentacleRoots) root->GrowLeaf();
    CountingHero* hero = PutHero(0, 0);
    hero->SetAttack(99);
    EXPECT_TRUE(plant->BeAttack(hero, 99));
    EXPECT_TRUE(plant->IsDead);
    // The vines go in the same call as the killing blow, while the plant itself stays for its
    // death show.
    EXPECT_TRUE(board->TrapList.empty());
    EXPECT_TRUE(ctrl->IsShowingSpecialPerformance);
    // The kill is reported at once and does not wait for the show, which is still running here.
    EXPECT_EQ(ctrl->kills.size(), 1u);
    Step(60);  // the "die" event at 0.4 s
    EXPECT_TRUE(EnemyRecords::Run().At(0)->doorBroken);
    // The performance flag must fall by itself within these five further seconds; the test does
    // nothing to end it.
    Step(5 * 60);
    EXPECT_FALSE(ctrl->IsShowingSpecialPerformance);
}

TEST_F(PlantTest, ASegmentsTrapTurnEndsAtOnce) {
    FillGoblins();
    Elite_Vine* vine = PutVine(6, 3);
    ASSERT_TRUE(Turn(vine));
    PlantTentacle* t = vine->TentacleRoot->RootTentacle;
    t->StartRound();
    // No frame has run since StartRound. A segment acts through its owner's turn and has nothing
    // to do in its own, so it must not keep the traps' turn waiting.
    EXPECT_TRUE(t->IsRoundComplete);
}

// Release at any moment: the level is cleared early in the enemy's turn, in the middle of its
// attack and during its death show; nothing of it runs afterwards and nothing is logged.
TEST_F(PlantTest, ReleaseAtAnyMomentStopsEverythingTheEnemiesStarted) {
    // before brings both enemies into the wanted state on a fresh board, and framesIn says how
    // many frames later the level is cleared.
    struct Case {
        const char* name;
        std::function<void(PlantTest&, Boss_Plant*, Elite_Vine*)> before;
        int framesIn;
    };
    // Makes both enemies angry and starts both turns together. The vine needs four turns to reach
    // full length and then the player's round start; the plant is set to angry directly.
    auto angry = [](PlantTest& t, Boss_Plant* plant, Elite_Vine* vine) {
        plant->SetBossToAngry(0.5f);
        for (int i = 0; i < 4; ++i) t.Turn(vine);
        t.ctrl->OnPlayerRoundStart();
        plant->StartRound();
        vine->StartRound();
    };
    // Two cases share the same start and differ in when they stop it: 15 frames are 0.25 s and 25
    // frames about 0.42 s, so the clear falls into different stages of the attacks.
    const Case cases[] = {
        {"early in the turn", [](PlantTest&, Boss_Plant* plant, Elite_Vine* vine) { plant->StartRound(); vine->StartRound(); }, 1},
        {"mid-sweep and mid-strike", angry, 15},
        {"weeds in flight", angry, 25},
        {"death show", [](PlantTest& t, Boss_Plant* plant, Elite_Vine*) {
             CountingHero* hero = t.PutHero(0, 0);
             hero->SetAttack(99);
             plant->BeAttack(hero, 99);
         }, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDownForTest();
        SetUpForTest();
        FillGoblins();
        At(0, 3)->Stuffing->Release();
        PutHero(0, 3);
        Boss_Plant* plant = PutPlant();
        Elite_Vine* vine = PutVine(4, 1);
        engine::LogCapture log;
        c.before(*this, plant, vine);
        Step(c.framesIn);
        // Clears the board in the middle of whatever is running, with no frame in between for
        // anything to wind down.
        board->Clear();
        // Read before the next Step, whose flush deals with the released pieces; after that these
        // two pointers should not be used.
        EXPECT_FALSE(plant->IsRoutineRunning());
        EXPECT_FALSE(vine->IsRoutineRunning());
        EXPECT_FALSE(ctrl->IsShowingSpecialPerformance);
        const std::size_t made = plantObjects->made.size();
        // Six seconds, longer than the death show and the attacks would need, so a callback that
        // outlived the release has time to spawn an object or log an error.
        Step(6 * 60);
        EXPECT_EQ(plantObjects->made.size(), made);  // no weed, no segment after the release
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_FALSE(ctrl->IsShowingSpecialPerformance);
    }
}
