// The board pieces: damage, attackability, labels, release, ordering, goblin turns, anger, block
// drops, the door and dropped materials.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Config/BlockData.h"
#include "unit/board/BoardFixture.h"
#include "board/ISourceDrop.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "framework/helpers/GameRandom.h"
#include "units/AngerGoblinHandler.h"
#include "units/BlockUnit.h"
#include "units/ChestUnit.h"
#include "units/DiamondUnit.h"
#include "units/DoorUnit.h"
#include "units/PlayerUnit.h"

using namespace GameLogic;

namespace {

using boardtest::RecordingDrop;

// A hero whose hits are counted.
class TestHero final : public PlayerUnit {
public:
    // Nothing resets the count, so a test that compares it must use a hero made for that test.
    int hits = 0;
    // Replaces the hero's own damage handling: a call adds one whatever the attacker or the attack
    // value, and false tells the attacker that the hero lives on.
    bool BeAttack(StuffingBase*, int) override {
        ++hits;
        return false;
    }
};

// Adds a drop recorder and a three-point stone row to the board fixture. Tests that need other hit
// points or another type copy blockRow and change the copy, so the shared row keeps its values.
class PiecesTest : public boardtest::BoardTest {
protected:
    // The base set-up has to come first, because the lines after it write into ctrl.
    void SetUp() override {
        BoardTest::SetUp();
        auto drop = std::make_unique<RecordingDrop>();
        // Taken before the move empties the unique_ptr. From then on ctrl->SourceDrop owns the
        // recorder and drops just points into it.
        drops = drop.get();
        ctrl->SourceDrop = std::move(drop);
        blockRow.ID = 3;
        blockRow.Hp = 3;
        blockRow.BlockType = ESourceType::Stone;
        // A single entry, so a broken block yields one drop unless a hero's buff multiplies it.
        blockRow.DropList = std::vector<MonsterDrop>{{2, 100}};
    }
    // The board owns the adopted hero and the returned pointer is borrowed. The call also makes
    // this hero ctrl->Player, so after two calls the controller refers to the second one.
    TestHero* PutHero(int x, int y, int attack) {
        TestHero* hero = board->Adopt(std::make_unique<TestHero>());
        hero->Init(scene.CreateObject("hero"), ctrl.get());
        hero->SetAttack(attack);
        At(x, y)->Push(hero);
        ctrl->Player = hero;
        return hero;
    }
    // The TextMesh is added before Init so that it is already on the object when the block is
    // initialised; the first test expects Txt_Hp to be bound afterwards.
    BlockUnit* PutBlock(int x, int y, const Config::BlockData* row) {
        BlockUnit* b = board->Adopt(std::make_unique<BlockUnit>());
        engine::GameObject* o = scene.CreateObject("block");
        o->AddComponent<engine::TextMesh>();
        b->Init(o, ctrl.get(), row);
        At(x, y)->Push(b);
        return b;
    }
    RecordingDrop* drops = nullptr;
    Config::BlockData blockRow;
};

}  // namespace

// Follows one block from its three points to its death, then keeps hitting it, to fix which calls
// change points, raise the event, write to the log or make a drop.
TEST_F(PiecesTest, HitPointPiecesTakeDamageShowPointsAndDieOnce) {
    engine::LogCapture log;
    BlockUnit* b = PutBlock(1, 1, &blockRow);
    TestHero* hero = PutHero(0, 0, 9);
    auto* label = b->Txt_Hp.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "3");
    struct Step {
        int attack;
        bool killed;
        int hp;
        const char* text;
    };
    int evts = 0;
    b->BeAttackEvt = [&](StuffingBase*) { ++evts; };
    // Starting from 3 points: 1 leaves 2, then 0 and -4 are refused and leave 2, then 5 is more
    // than the 2 that remain and kills.
    for (const Step& s : {Step{1, false, 2, "2"}, Step{0, false, 2, "2"}, Step{-4, false, 2, "2"}, Step{5, true, 0, ""}}) {
        EXPECT_EQ(b->BeAttack(hero, s.attack), s.killed) << s.attack;
        // Once the block is killed it is also released, so the points and label text of the last
        // row are not compared.
        if (!s.killed) {
            EXPECT_EQ(b->CurHp, s.hp);
            EXPECT_EQ(label->Text(), s.text);
        }
    }
    // The event is raised for refused hits too: four calls give four events although just two of
    // them took points.
    EXPECT_EQ(evts, 4);
    // The message speaks of a negative value, but an attack of 0 is refused and logged in the same
    // way.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "攻击力数值异常:负数 Player 0"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "攻击力数值异常:负数 Player -4"), 1);
    EXPECT_TRUE(b->IsDead);
    EXPECT_TRUE(b->IsReleased);
    EXPECT_TRUE(At(1, 1)->IsEmpty());
    EXPECT_EQ(drops->drops.size(), 1u);
    // Dead: a further hit reports killed and changes nothing (no second drop).
    EXPECT_TRUE(b->BeAttack(hero, 1));
    EXPECT_EQ(drops->drops.size(), 1u);
    b->Release();  // once only
    EXPECT_TRUE(board->BlockList.empty());
    log.Clear();
    // The qualified name bypasses virtual dispatch and runs the base version directly. A dead
    // piece must answer before the attack value is examined, so neither the null attacker nor the
    // 0 may produce an error.
    b->StuffingWithHp::BeAttack(nullptr, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // Without an attacker the log names "none".
    BlockUnit* other = PutBlock(2, 2, &blockRow);
    EXPECT_FALSE(other->BeAttack(nullptr, 0));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "攻击力数值异常:负数 none 0"), 1);
}

// A block with points can be attacked when the hero's attack plus its increase reaches those
// points: 3 against 3 passes, 2 fails, and 2 + 1 passes again.
TEST_F(PiecesTest, AttackabilityByTheHerosAttack) {
    engine::LogCapture log;
    Config::BlockData zero = blockRow;
    zero.Hp = 0;
    BlockUnit* three = PutBlock(1, 1, &blockRow);
    BlockUnit* never = PutBlock(1, 2, &zero);
    TestHero* hero = PutHero(0, 0, 3);
    Goblin* goblin = PutGoblin(2, 2);
    EXPECT_TRUE(three->CanBeAttack(hero));
    hero->SetAttack(2);
    EXPECT_FALSE(three->CanBeAttack(hero));
    hero->AttackIncrease = 1;
    EXPECT_TRUE(three->CanBeAttack(hero));
    // A row with 0 points makes a block that cannot be broken, not one that is already dead: even
    // an attack of 99 returns false, and the label stays empty.
    EXPECT_FALSE(never->CanBeAttack(hero));
    EXPECT_FALSE(never->BeAttack(hero, 99));
    EXPECT_EQ(never->Txt_Hp->Text(), "");
    EXPECT_TRUE(goblin->CanBeAttack(hero));
    EXPECT_TRUE(three->CanBeAttack(goblin));
    // The count covers the whole sequence above: the unhandled-type branch is reached once, and
    // that call still answers true.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "有未处理类型"), 1);
}

TEST_F(PiecesTest, GoblinKillCountsOnlyForTheHeroAndReleasesOnce) {
    TestHero* hero = PutHero(0, 0, 1);
    Goblin* a = PutGoblin(0, 1);
    Goblin* b = PutGoblin(0, 2);
    EXPECT_TRUE(a->BeAttack(hero, 1));
    // The attacker here is a block. The goblin dies and is released like the other one, but it
    // must not appear in ctrl->kills.
    EXPECT_TRUE(b->BeAttack(PutBlock(3, 3, &blockRow), 1));
    EXPECT_EQ(ctrl->kills, (std::vector<StuffingBase*>{a}));
    EXPECT_TRUE(a->IsReleased && b->IsReleased);
    EXPECT_EQ(board->GoblinList.size(), 0u);
    EXPECT_TRUE(a->BeAttack(hero, 1));  // dead: no second kill
    EXPECT_EQ(ctrl->kills.size(), 1u);
}

// The order is by row first and column second: (1,2) comes before (1,3), and both come before
// (2,0) although its column is smaller.
TEST_F(PiecesTest, CompareToOrdersByCellAndSlotlessGoblinsLast) {
    Goblin* low = PutGoblin(1, 2);
    Goblin* right = PutGoblin(1, 3);
    Goblin* high = PutGoblin(2, 0);
    // Taken straight from the pool and not pushed to a cell, so Slot stays null.
    Goblin* loose1 = LevelPool::GetGoblin(EUnitColor::Color1, nullptr, ctrl.get());
    Goblin* loose2 = LevelPool::GetGoblin(EUnitColor::Color1, nullptr, ctrl.get());
    EXPECT_LT(low->CompareTo(right), 0);
    EXPECT_LT(right->CompareTo(high), 0);
    EXPECT_GT(high->CompareTo(low), 0);
    // Two goblins without a cell must compare equal in both directions. If each claimed to come
    // after the other, the order would contradict itself and a sort could not rely on it.
    EXPECT_EQ(loose1->CompareTo(loose2), 0);
    EXPECT_EQ(loose2->CompareTo(loose1), 0);
    EXPECT_GT(loose1->CompareTo(low), 0);
    EXPECT_LT(low->CompareTo(loose1), 0);
    // The fall skips the slotless ones and sorts them last.
    board->FallGoblin();
    EXPECT_EQ(board->GoblinList.back()->Slot, nullptr);
    // The first index is the row and falling lowers it: the goblin from (1,2) lands on the empty
    // (0,2).
    EXPECT_EQ(low->Slot, At(0, 2));
}

// Around the hero at (3,3), the angry goblins at (3,2) and (2,3) share an edge with it, the angry
// one at (4,4) touches just a corner, and the one at (3,4) is adjacent but calm. That makes two
// hits.
TEST_F(PiecesTest, AngryGoblinsAttackOnlyOrthogonalNeighbours) {
    TestHero* hero = PutHero(3, 3, 1);
    Goblin* left = PutGoblin(3, 2);
    Goblin* below = PutGoblin(2, 3);
    Goblin* diagonal = PutGoblin(4, 4);
    Goblin* calm = PutGoblin(3, 4);
    for (Goblin* g : {left, below, diagonal}) g->SetAngry(true);
    for (Goblin* g : {left, below, diagonal, calm}) g->StartRound();
    Frames(120);
    EXPECT_EQ(hero->hits, 2);
    EXPECT_FALSE(left->IsAngry);
    EXPECT_FALSE(below->IsAngry);
    // A goblin that found no target keeps its anger for a later turn, yet it must still complete
    // its round or the turn would wait for it.
    EXPECT_TRUE(diagonal->IsAngry);
    EXPECT_TRUE(diagonal->IsRoundComplete);
    EXPECT_TRUE(calm->IsRoundComplete);
    EXPECT_TRUE(left->IsRoundComplete);
}

// The numbers do not follow the colours: Color2 and Color3 are swapped. EXPECT_STREQ compares the
// text, not the pointers.
TEST(GoblinSoundTest, AttackSoundsByColour) {
    EXPECT_STREQ(Goblin::AttackSound(EUnitColor::Color1), "goblin_attack_1");
    EXPECT_STREQ(Goblin::AttackSound(EUnitColor::Color2), "goblin_attack_3");
    EXPECT_STREQ(Goblin::AttackSound(EUnitColor::Color3), "goblin_attack_2");
    EXPECT_STREQ(Goblin::AttackSound(EUnitColor::Color4), "goblin_attack_4");
}

TEST_F(PiecesTest, AngerTurnsEveryCalmGoblinWhenTheCountIsLarger) {
    engine::GameObject* main = scene.CreateObject("Main");
    auto* anger = main->AddComponent<AngerGoblinHandler>();
    GameRandom random(4);
    anger->AngerGoblin(*board, random, 5);
    EXPECT_TRUE(anger->IsComplete);  // no goblins: unchanged
    Goblin* a = PutGoblin(0, 0);
    Goblin* b = PutGoblin(0, 1);
    // Five are asked for and two calm goblins exist, so the handler has to stop when it runs out
    // of candidates instead of waiting for the other three.
    anger->AngerGoblin(*board, random, 5);
    // The anger is handed out over several frames, so IsComplete is false straight after the call
    // and turns true again while the frames run.
    EXPECT_FALSE(anger->IsComplete);
    Frames(60);
    EXPECT_TRUE(anger->IsComplete);
    EXPECT_TRUE(a->IsAngry && b->IsAngry);
    // Clearing the board mid-run drops the rest and nothing jumps afterwards.
    a->SetAngry(false);
    b->SetAngry(false);
    anger->AngerGoblin(*board, random, 2);
    board->Clear();
    // Checked before any frame runs: clearing the board must finish the handler at once, or
    // whoever waits for IsComplete would wait on goblins that are gone.
    EXPECT_TRUE(anger->IsComplete);
    Frames(60);
    EXPECT_TRUE(anger->IsComplete);
}

TEST_F(PiecesTest, BlockDropsDependOnWhoBrokeItAndTheBuffs) {
    struct Case {
        bool hero;
        int multiStone;
        ESourceType type;
        size_t drops;
    };
    // With one entry in the drop list, a hero with a stone multiplier of 2 gets two drops, a
    // goblin breaking the same block gets one because the buff is the hero's, and a Meat block
    // gives none through this list.
    for (const Case& c : {Case{true, 1, ESourceType::Stone, 1}, Case{true, 2, ESourceType::Stone, 2}, Case{false, 2, ESourceType::Stone, 1},
                          Case{true, 2, ESourceType::Meat, 0}}) {
        drops->drops.clear();
        // The copy lives for one pass of the loop. The block made from it is broken within the
        // same pass, so it is not used after its row is gone.
        Config::BlockData row = blockRow;
        row.BlockType = c.type;
        BlockUnit* b = PutBlock(4, 4, &row);
        TestHero* hero = PutHero(0, 0, 5);
        hero->MultiDropStone = c.multiStone;
        Goblin* enemy = PutGoblin(5, 5);
        // The attack equals the row's 3 points, so one hit breaks the block and frees (4,4) for
        // the next case. The cast gives both arms of the conditional a common pointer type.
        EXPECT_TRUE(b->BeAttack(c.hero ? static_cast<StuffingBase*>(hero) : enemy, 3));
        EXPECT_EQ(drops->drops.size(), c.drops) << c.hero << c.multiStone;
        // Both cells are emptied before their pieces are released, so the next case can put a new
        // hero and a new goblin there.
        At(0, 0)->Pop();
        At(5, 5)->Pop();
        hero->Release();
        enemy->Release();
    }
}

TEST_F(PiecesTest, DoorOpensForAllColoursAndBreaksOnlyForTheHero) {
    board->SetDoor(EDoorType::Normal, "Door_1", 0);
    DoorUnit* door = board->Door.get();
    TestHero* hero = PutHero(6, 3, 1);
    Goblin* g = PutGoblin(6, 2);
    EXPECT_TRUE(door->IsLineBreaker);
    board->OpenDoor();
    // Opening replaces the door's colour with Last, whatever colour it was set up with.
    EXPECT_EQ(door->UnitColor, EUnitColor::Last);
    EXPECT_FALSE(door->BeAttack(g, 1));
    // An attack of 0 is enough: the open door looks at who strikes and not at how hard, unlike the
    // pieces with hit points.
    EXPECT_TRUE(door->BeAttack(hero, 0));
    EXPECT_EQ(ctrl->kills, (std::vector<StuffingBase*>{door}));
    EXPECT_FALSE(board->GetSlot({7, 3})->HasStuffing());
    EXPECT_FALSE(door->BeAttack(hero, 1));  // broken: ignored until its next Init
    EXPECT_EQ(ctrl->kills.size(), 1u);
    // A broken door leaves its cell but is not released, so the same object can be initialised
    // again.
    EXPECT_FALSE(door->IsReleased);
}

TEST_F(PiecesTest, MaterialsEscapeFromEnemiesAndArePickedByTheHero) {
    auto make = [&](int x, int y, uint32_t id) {
        DiamondUnit* d = board->Adopt(std::make_unique<DiamondUnit>());
        d->Init(scene.CreateObject("src"), ctrl.get(), id, 2);
        At(x, y)->Push(d);
        return d;
    };
    DiamondUnit* gem = make(1, 1, 1);
    DiamondUnit* stone = make(1, 2, 2);
    // The id decides the colour: material 1 matches all colours, while material 2 gets Last.
    EXPECT_EQ(gem->UnitColor, EUnitColor::All);
    EXPECT_EQ(stone->UnitColor, EUnitColor::Last);
    Goblin* g = PutGoblin(2, 2);
    // An enemy's hit empties the cell and counts as an escape, but it is no kill: the result is
    // false and IsDead stays false. The hero's hit further down gives the opposite on both counts.
    EXPECT_FALSE(stone->BeAttack(g, 1));
    EXPECT_EQ(drops->escaped, 1);
    EXPECT_FALSE(At(1, 2)->HasStuffing());
    EXPECT_FALSE(stone->IsDead);
    TestHero* hero = PutHero(0, 0, 1);
    EXPECT_TRUE(gem->BeAttack(hero, 1));
    EXPECT_EQ(drops->picked, 1);
    EXPECT_TRUE(gem->IsDead);
    EXPECT_EQ(board->SourceList.size(), 2u);  // collected materials are released by their pickup
}

TEST_F(PiecesTest, AReleasedGoblinsFallNeverMovesItsNextLife) {
    Goblin* g = PutGoblin(5, 0);
    // The cells under (5,0) are empty, so this starts a long fall that is still running when the
    // goblin is released.
    board->FallGoblin();
    engine::GameObject* obj = g->Gobj.Get();
    g->Release();
    // Released pieces wait for this flush. Without it the pooled objects might not be free yet,
    // and the next goblin would not test their reuse.
    board->FlushRetired();
    // The same pooled objects go to a new goblin standing still in another cell.
    Goblin* next = PutGoblin(3, 6);
    const engine::Vector3 before = next->Trans->LocalPosition();
    Frames(60);
    // A fall left over from the first life would change the height, so y is the coordinate to
    // compare.
    EXPECT_EQ(next->Trans->LocalPosition().y, before.y);
    (void)obj;
}

TEST_F(PiecesTest, MovesOfAReleasedPieceStopWithItsLife) {
    struct Case {
        const char* what;
        std::function<StuffingBase*()> start;
    };
    const Case cases[] = {
        {"MoveToSlot",
         [&]() -> StuffingBase* {
             Goblin* g = PutGoblin(0, 6);
             g->SetPosition({0, 20, 0});
             g->MoveToSlot(1.0f, engine::Ease::Linear);
             return g;
         }},
        {"EnterBoard",
         [&]() -> StuffingBase* {
             TestHero* hero = PutHero(0, 0, 1);
             hero->SetPosition({0, -20, 0});
             hero->EnterBoard({0, -20, 0});
             return hero;
         }},
    };
    for (const Case& c : cases) {
        StuffingBase* piece = c.start();
        // The transform is kept apart from the piece, because it is read again after the release.
        engine::Ref<engine::Transform> t = piece->Trans;
        // Long enough for the move to begin and too short for it to finish, so the release really
        // interrupts it. The height check below confirms that the piece has left its start at 20
        // or -20.
        Frames(3);
        const float y = t->LocalPosition().y;
        EXPECT_LT(std::fabs(y), 20.0f) << c.what << ": it was moving";
        if (piece->Slot) piece->Slot->Pop();
        piece->Release();
        Frames(60);
        EXPECT_FLOAT_EQ(t->LocalPosition().y, y) << c.what;
    }
}

namespace {

// A released piece goes back to its pool: its next life must not call the last owner's listeners,
// and a listener that releases the piece while being raised is safe.
TEST_F(PiecesTest, AReleasedPieceForgetsItsHitAndKillListeners) {
    BlockUnit* b = PutBlock(1, 1, &blockRow);
    TestHero* hero = PutHero(0, 0, 9);
    int kills = 0;
    b->BeKillEvt = [&](StuffingBase* self) {
        ++kills;
        // Release clears BeKillEvt while this listener is still being called from it, so the code
        // that raises the event must not depend on the stored listener staying there.
        self->Release();  // inside its own event
    };
    // Does nothing when raised; it is there so that the check at the end has a listener that
    // Release must have removed.
    b->BeAttackEvt = [](StuffingBase*) {};
    EXPECT_TRUE(b->BeAttack(hero, 5));
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(b->IsReleased);
    EXPECT_FALSE(b->BeKillEvt);
    EXPECT_FALSE(b->BeAttackEvt);
}

}  // namespace
