// The level's Start state: the board build from a layout, the hero's entry, the first fill and the
// banner wait; the level machine; the seed; the decorator; the pinned first levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Config/BlockData.h"
#include "Config/MonsterData.h"
#include "Config/ScriptableConfigManager.h"
#include "board/BossFactory.h"
#include "board/LvCtrl_Normal.h"
#include "board/LvState_Start.h"
#include "board/SD_PlayerAtkChange.h"
#include "engine/core/Transform.h"
#include "engine/system/Clock.h"
#include "engine/system/DateTime.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "progress/PlayerManager.h"
#include "unit/board/BoardFixture.h"
#include "unit/board/LayoutFiles.h"
#include "units/BlockUnit.h"
#include "units/PlayerUnit.h"
#include "units/buff/BuffManager.h"
#include "resources/ABSourcePath.h"

using namespace GameLogic;

namespace {

// The colour argument counts only when random is false; otherwise the cell's colour is drawn
// during the fill.
TileData Tile(NodeIndex at, ETileType type, uint32_t id = 0, bool random = true, ETileColor color = ETileColor::Color1) {
    TileData t;
    t.Index = at;
    t.Type = type;
    t.StuffingID = id;
    t.IsRandomColor = random;
    t.Color = color;
    return t;
}

// The Start state is built beside the controller's machine. A test either calls BuildBoard on it
// directly or moves it into the machine to run the whole routine.
class StartTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        boardtest::LoadShippedTables();
        BossFactory::Initialize();
        // The hero's prefab is replaced by a bare object in the current scene that carries the
        // path as its name, so no resource library is needed.
        PlayerManager::SetInstancer([](const std::string& path, engine::GameObject* parent) {
            return engine::Scene::Current()->CreateObject(path, parent);
        });
        layout = std::make_unique<LevelData>();
        layout->ID = 7;
        layout->AvailableColors = {ETileColor::Color1, ETileColor::Color2};
        // An index is row then column, with row 0 at the bottom, so the hero stands in the middle
        // of the lowest row.
        layout->PlayerIndex = {0, 3};
        layout->DoorName = "Door_1";
        layout->BgName = "Bg_1";
        start = std::make_unique<LvState_Start>(ctrl.get(), &ctrl->FSM());
    }
    void TearDown() override {
        // This dereferences start, so a test that has moved it into the machine must put a new
        // state here before it ends.
        start->Exit();
        PlayerManager::SetInstancer(nullptr);
        BoardTest::TearDown();
        Config::ConfigManger::Instance().Clear();
    }
    // Moves the layout into the controller, so a test has to finish its changes to layout first;
    // the pointer is empty afterwards. Seed 1 makes the draws repeatable.
    void Use() {
        ctrl->InitLevelData(std::move(layout));
        ctrl->Random = std::make_unique<GameRandom>(1);
    }
    std::unique_ptr<LevelData> layout;
    std::unique_ptr<LvState_Start> start;
};

}  // namespace

TEST_F(StartTest, BoardBuildPlacesTilesSkipsFaultsAndStillBuildsBackgroundAndDoor) {
    // The list mixes good tiles with one of each fault. The build must report or skip the bad ones
    // and go on, and the first tile to claim a cell keeps it.
    layout->TileList = {
        Tile({4, 0}, ETileType::Block, 13),
        Tile({4, 0}, ETileType::Block, 11),  // same cell: skipped
        Tile({0, 3}, ETileType::Block, 11),  // the hero's cell: skipped
        Tile({9, 9}, ETileType::Block, 11),  // off the board
        Tile({5, 5}, ETileType::Block, 99),  // no row
        Tile({5, 6}, ETileType::Boss, 201),  // an elite
        Tile({5, 1}, ETileType::Boss, 12345),
        Tile({2, 2}, ETileType::Goblin, 0, false, ETileColor::Color4),
        Tile({2, 3}, ETileType::Goblin),
        Tile({2, 4}, ETileType::Trap),
    };
    // The parameter text is the attack change, a comma and the effect's template. The second
    // decorator names a script without a class and must cost only a log line.
    DecoratorData deco;
    deco.ScriptName = "SD_PlayerAtkChange";
    deco.ParamStr = "-1,Eff_AtkDown";
    deco.EffectNodes = {{{3, 3}, "", "Mark_AtkDown"}};
    DecoratorData unknown;
    unknown.ScriptName = "SD_Nope";
    layout->DecoratorList = {deco, unknown};
    Use();
    engine::LogCapture log;
    start->BuildBoard();
    auto* block = dynamic_cast<BlockUnit*>(At(4, 0)->Stuffing);
    ASSERT_NE(block, nullptr);
    // Row 13 and not 11 shows that the earlier tile kept cell (4,0). Of the five block tiles this
    // is the only one placed.
    EXPECT_EQ(block->BlockData->ID, 13u);
    EXPECT_EQ(block->CurHp, 3);
    EXPECT_EQ(board->BlockList.size(), 1u);
    EXPECT_TRUE(At(0, 3)->IsEmpty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "关卡配置下标错误：(9,9)"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "方块ID错误：99"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "怪物ID错误：12345"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "脚本名错误：SD_Nope"), 1);
    // Id 201 is found in the tables and 12345 is not, so just one of the two boss tiles ends up on
    // the board.
    ASSERT_EQ(board->BossList.size(), 1u);
    EXPECT_EQ(At(5, 6)->Stuffing, board->BossList[0]);
    // Only the goblin with a fixed colour is remembered for the first fill. The one at (2,3) has a
    // random colour and needs no entry.
    EXPECT_EQ(start->GoblinTiles().size(), 1u);
    EXPECT_EQ(start->GoblinTiles().at({2, 2}).Color, ETileColor::Color4);
    EXPECT_EQ(board->DecoratorList.size(), 1u);
    // The change of -1 selects the lowering effect for the marked cell.
    EXPECT_EQ(At(3, 3)->Effect.Type, EEffectType::DescreaseAtk);
    EXPECT_NE(board->BgObj(), nullptr);
    // The door's slot lies in row 7, one above the seven rows of the playing field, which are 0 to
    // 6.
    EXPECT_EQ(board->GetSlot({7, 3})->SlotType, ESlotType::Door);
}

TEST_F(StartTest, TheRoutineBringsTheHeroInFillsAndWaitsForTheBannerTap) {
    layout->TileList = {Tile({2, 2}, ETileType::Goblin, 0, false, ETileColor::Color4)};
    Use();
    int banners = 0;
    engine::Lifetime listen;
    // The listener is bound to a local lifetime, so it stops when the test ends and cannot touch
    // the counter afterwards.
    MessageCenter::AddListener(MessageID::UI_GAME_SHOW_LEVEL_NAME, Extend::Event::Callback<>([&] { ++banners; }).Under(listen.Life()));
    engine::LogCapture log;
    // The machine owns the state from here on, and start is empty until the end of the test.
    ctrl->FSM().AddState(ETrans_LvState::Start, std::move(start));
    ctrl->FSM().PerformTransition(ETrans_LvState::Start);
    auto* state = static_cast<LvState_Start*>(ctrl->FSM().CurState);
    Frames(2);
    ASSERT_NE(ctrl->Player, nullptr);
    EXPECT_EQ(ctrl->Player->Slot, At(0, 3));
    // A tap during the hero's entry counts once the banner is shown.
    MessageCenter::SendMessage(MessageID::PLAYER_CLICK_LEVEL_NAME);
    // The hero is still on its way in, so the early tap must be kept and must not bring the banner
    // forward.
    EXPECT_EQ(banners, 0);
    // Long enough for the entry, the falls and the banner. The tap sent earlier is then used up
    // without a second one.
    Frames(120);
    EXPECT_EQ(banners, 1);
    // The field has 7 * 7 = 49 cells, and the hero takes one of them.
    EXPECT_EQ(board->GoblinList.size(), 48u);  // every cell but the hero's; the door stands in its cell
    // The tile's fixed colour has to survive the fill, which draws colours for the other cells.
    EXPECT_EQ(At(2, 2)->UnitColor, EUnitColor::Color4);
    EXPECT_FLOAT_EQ(ctrl->Player->Trans->LocalPosition().y, At(0, 3)->Position.y);
    EXPECT_TRUE(state->HasAskedForStartPhase());
    // The start phase ran; this controller has no Play state, so the level stays in Start.
    EXPECT_TRUE(state->StartPhaseFSM().CurState != nullptr || log.Count(engine::LogLevel::Error, "GetState Failed -2") == 1);
    EXPECT_EQ(ctrl->FSM().CurState, state);
    ctrl->FSM().Stop();
    // TearDown calls Exit on start, so a fresh state takes the place of the one the machine
    // received.
    start = std::make_unique<LvState_Start>(ctrl.get(), &ctrl->FSM());
}

TEST_F(StartTest, LeavingDuringTheFallsStopsEverythingAndRestartsStayClean) {
    Use();
    // The plain pointer stays valid after the move, since the machine keeps the state across the
    // runs and only enters and leaves it.
    auto* state = start.get();
    ctrl->FSM().AddState(ETrans_LvState::Start, std::move(start));
    engine::LogCapture log;
    // Left during the hero's entry (3, 10 frames), right after the first fill (22) and during the
    // falls (30); the goblin pools reach their size at the first full fill and stay there.
    const int leaveAt[] = {3, 10, 22, 30, 3, 10, 22, 30, 22, 30};
    size_t objects = 0;
    for (int run = 0; run < 10; ++run) {
        // The copy is taken before the run because Clear drops the controller's layout. It is
        // handed back afterwards, so each run starts from the same data.
        auto copy = std::make_unique<LevelData>(*ctrl->LevelData);
        ctrl->Random = std::make_unique<GameRandom>(1);  // the same draws each time
        ctrl->FSM().PerformTransition(ETrans_LvState::Start);
        Frames(leaveAt[run]);
        // The machine stops before the board is cleared, so the routine has ended when the units
        // it moves are released.
        ctrl->FSM().Stop();
        ctrl->Clear();
        ctrl->InitLevelData(std::move(copy));
        // A few more frames give a routine or a fall that survived the stop the chance to show
        // itself.
        Frames(5);
        EXPECT_FALSE(state->IsRoutineRunning());
        EXPECT_EQ(board->GoblinList.size(), 0u);
        EXPECT_EQ(ctrl->Player, nullptr);
        // Run 3 ends the first pass over the leave points 3, 10, 22 and 30. By then the goblin
        // pools are full, so the later runs must come back to this same object count.
        if (run == 3) objects = scene.ObjectCount();
    }
    Frames(120);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(scene.ObjectCount(), objects);  // pooled goblins are reused, nothing else stays
    start = std::make_unique<LvState_Start>(ctrl.get(), &ctrl->FSM());
}

TEST_F(StartTest, ALayoutThatCannotBeReadStartsNothing) {
    // No resource library holds level 5 here: the read fails and says which level.
    auto normal = std::make_unique<LvCtrl_Normal>(root);
    normal->SetCurLevelID(5);
    engine::LogCapture log;
    EXPECT_FALSE(normal->InitLevelData());
    EXPECT_EQ(normal->LevelData, nullptr);
    // The caller gets only false, so the log has to name the level whose layout is missing.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Level 5"), 1);
    // A failed read must not start the level machine, which still rests in its Empty state.
    EXPECT_EQ(normal->FSM().CurState, normal->FSM().GetState(ETrans_LvState::Empty));
    // Back to 1, the level a new player starts at.
    normal->SetCurLevelID(1);
}

TEST_F(StartTest, ABlockTemplateThatCannotBeInstancedPlacesNothing) {
    // The fake loader refuses this one template, the one that block 13 uses. Block 11 uses another
    // and must still be placed.
    fake->refused = {"Block_Stone_3"};
    layout->TileList = {Tile({4, 0}, ETileType::Block, 13), Tile({4, 1}, ETileType::Block, 11)};
    Use();
    engine::LogCapture log;
    start->BuildBoard();
    // The cell stays empty, so no half-built block without an object is left behind to be hit
    // later.
    EXPECT_TRUE(At(4, 0)->IsEmpty());
    EXPECT_EQ(board->BlockList.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "block template \"Block_Stone_3\""), 1);
}

TEST(SlotDecoratorTest, ParametersAreChangeCommaTemplate) {
    struct Case {
        const char* text;
        int change;
        const char* effect;
        int errors;
    };
    // A change that is not a number counts as 0 without an error. A missing comma is an error, but
    // the number before it is still used: "3" gives 3 and an empty effect name.
    for (const Case& c : {Case{"-1,Eff_AtkDown", -1, "Eff_AtkDown", 0}, Case{"2,Eff_AtkUp", 2, "Eff_AtkUp", 0}, Case{"x,Eff", 0, "Eff", 0},
                          Case{"3", 3, "", 1}, Case{"", 0, "", 1}}) {
        engine::LogCapture log;
        SD_PlayerAtkChange d;
        d.ParseCustomParams(c.text);
        EXPECT_EQ(d.AtkChange(), c.change) << c.text;
        EXPECT_EQ(d.EffectName(), c.effect) << c.text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors) << c.text;
    }
}

TEST_F(StartTest, TheAttackChangeCellBuffsTheHeroStandingOnIt) {
    // The buff manager is shared by the whole process, so buffs left by an earlier test are
    // removed before counting.
    BuffManager::Instance().ClearBuff();
    Use();
    // The board takes ownership and returns the base type. The cast back holds because the object
    // was created as this class on the same line.
    SD_PlayerAtkChange* d = static_cast<SD_PlayerAtkChange*>(board->AdoptDecorator(std::make_unique<SD_PlayerAtkChange>()));
    d->Init(ctrl.get(), {{{1, 1}, "", "Mark"}, {{1, 2}, "", "Mark"}}, "-2,Eff_AtkDown");
    EXPECT_EQ(d->MarkerCount(), 2u);
    PlayerUnit* hero = board->Adopt(std::make_unique<PlayerUnit>());
    hero->Init(scene.CreateObject("hero"), ctrl.get());
    ctrl->Player = hero;
    // Cell (0,0) is not one of the two marked cells, so the first round must add no buff.
    At(0, 0)->Push(hero);
    d->StartRound();
    EXPECT_EQ(BuffManager::Instance().Count(), 0u);
    // The decorator finishes its round even when it has nothing to do; otherwise a phase waiting
    // for it would not end.
    EXPECT_TRUE(d->IsRoundComplete);
    // The hero leaves the old cell before it enters the new one, so it is never held by two slots.
    At(0, 0)->Pop();
    At(1, 2)->Push(hero);
    d->StartRound();
    // The real buff: the attack falls by 2 and the effect shows on the hero until the buffs end.
    EXPECT_EQ(BuffManager::Instance().Count(), 1u);
    EXPECT_EQ(hero->AttackIncrease, -2);
    EXPECT_EQ(std::count(fake->made.begin(), fake->made.end(), ABSourcePath::GetLevelPrefabPath("Eff_AtkDown")), 1);
    // Ending the buff takes its change back: -2 returns to 0, so nothing adds up from one buff to
    // the next.
    BuffManager::Instance().ClearBuff();
    EXPECT_EQ(hero->AttackIncrease, 0);
    board->Clear();
    // Clearing the board releases the decorator, and that takes its mark off the cell. The pointer
    // d is still read after this, so the test relies on Clear releasing the object without
    // destroying it.
    EXPECT_EQ(At(1, 1)->Effect.Type, EEffectType::None);
    EXPECT_TRUE(d->IsReleased);
}

TEST(LevelMachineTest, TransitionsLeaveBeforeEnteringAndLogFaults) {
    // The probe passes null for the controller and the machine, since its entry and exit only
    // write to the shared list.
    struct Probe : LvStateBase {
        std::vector<std::string>* log;
        std::string name;
        Probe(std::vector<std::string>* l, std::string n) : LvStateBase(nullptr, nullptr), log(l), name(std::move(n)) {}
        void Enter() override { log->push_back("enter " + name); }
        void Exit() override { log->push_back("exit " + name); }
    };
    std::vector<std::string> seen;
    SequenceFSM fsm;
    engine::LogCapture log;
    fsm.AddState(ETrans_LvState::Empty, std::make_unique<Probe>(&seen, "empty"));
    fsm.AddState(ETrans_LvState::Start, std::make_unique<Probe>(&seen, "start"));
    // A second state under the same key is refused, and the first one stays. That is why "second"
    // does not appear in the recorded steps.
    fsm.AddState(ETrans_LvState::Start, std::make_unique<Probe>(&seen, "second"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "LvFSMSystem.AddState,State already exist! -1"), 1);
    // There is no Play state, so this logs the failed lookup and enters nothing.
    fsm.PerformTransition(ETrans_LvState::Play);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GetState Failed -2"), 1);
    fsm.PerformTransition(ETrans_LvState::Empty);
    fsm.PerformTransition(ETrans_LvState::Start);
    // A transition to the state already running is a restart: it is left and entered again, giving
    // a second pair of steps.
    fsm.PerformTransition(ETrans_LvState::Start);
    // Stop runs the exit of the current state and then leaves the machine without one.
    fsm.Stop();
    EXPECT_EQ(seen, (std::vector<std::string>{"enter empty", "exit empty", "enter start", "exit start", "enter start", "exit start"}));
    EXPECT_EQ(fsm.CurState, nullptr);
}

TEST(LevelSeedTest, SeedCombinesCounterHourAndLevel) {
    EXPECT_EQ(LevelControl::Seed(0, 13, 3), 130003);
    EXPECT_EQ(LevelControl::Seed(2, 23, 90), 2230090);
    EXPECT_EQ(LevelControl::Seed(0, 0, 1), 1);
    // 2200 * 1000000 is 2200000000, above the largest signed 32-bit value of 2147483647. It wraps
    // to -2094967296, and the unsigned product avoids signed overflow in the test itself.
    EXPECT_EQ(LevelControl::Seed(2200, 0, 0), static_cast<int32_t>(2200u * 1000000u));  // 32-bit wrap
}

namespace {

// The start of a shipped level up to its banner, with the level generator replaced by seed 1
// before the first fill.
class ShippedLevelTest : public StartTest {
protected:
    bool StartShipped(int id) {
        LevelDataResult read = boardtest::ShippedLayout(id);
        // An unreadable layout is reported here with its reason, and false lets the caller stop
        // before it uses a board that was not built.
        if (!read) {
            ADD_FAILURE() << read.Error;
            return false;
        }
        // The controller takes ownership of its layout, so it receives a copy of the one that was
        // read.
        ctrl->InitLevelData(std::make_unique<LevelData>(*read.Data));
        ctrl->Random = std::make_unique<GameRandom>(1);
        ctrl->FSM().AddState(ETrans_LvState::Start, std::move(start));
        ctrl->FSM().PerformTransition(ETrans_LvState::Start);
        Frames(90);
        return true;
    }
    // StartShipped moved start into the machine, and the base TearDown calls Exit on it. So the
    // machine is stopped first and a new state put in its place.
    void TearDown() override {
        ctrl->FSM().Stop();
        start = std::make_unique<LvState_Start>(ctrl.get(), &ctrl->FSM());
        StartTest::TearDown();
    }
    // One letter per cell, top row first: 1-4 goblin colours, P hero, B block, D door, . empty.
    std::string Picture() const {
        std::string out;
        // x is the row and grows upwards, so counting down prints the board as it is seen on
        // screen.
        for (int x = 6; x >= 0; --x) {
            for (int y = 0; y < 7; ++y) {
                const Slot* s = board->GetSlot({x, y});
                switch (s->SlotType) {
                    // The digit is the colour's enum value, which works for values up to 9.
                    case ESlotType::Goblin: out += static_cast<char>('0' + static_cast<int>(s->UnitColor)); break;
                    case ESlotType::Player: out += 'P'; break;
                    case ESlotType::Block: out += 'B'; break;
                    default: out += '.'; break;
                }
            }
            out += '\n';
        }
        return out;
    }
    // Goblins of `color` joined to the hero through that colour, diagonals counting.
    int JoinedToHero(EUnitColor color) const {
        // A flood fill that starts from the hero's cell. That cell is not marked as seen, but it
        // cannot be counted because it holds no goblin.
        std::set<NodeIndex> seen;
        std::vector<NodeIndex> open{ctrl->Player->Slot->Index};
        int count = 0;
        while (!open.empty()) {
            NodeIndex at = open.back();
            open.pop_back();
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    NodeIndex n{at.x + dx, at.y + dy};
                    // The row is limited to 0 to 6 because row 7 holds the door's slot, which is
                    // not part of the field.
                    const Slot* s = n.x >= 0 && n.x < 7 ? board->GetSlot(n) : nullptr;
                    if (!s || seen.count(n) || s->SlotType != ESlotType::Goblin || s->UnitColor != color) continue;
                    // Marked when found and not when taken from the list, so a goblin with several
                    // joined neighbours is counted once.
                    seen.insert(n);
                    ++count;
                    open.push_back(n);
                }
        }
        return count;
    }
};

}  // namespace

TEST_F(ShippedLevelTest, LevelOneGivesSevenGreenGoblinsJoinedToTheHero) {
    ASSERT_TRUE(StartShipped(1));
    // On the board below, rows 1 to 4 add 3, 2, 1 and 1 goblins to the chain, and no further one
    // of that colour touches its end at (4,3).
    EXPECT_EQ(JoinedToHero(EUnitColor::Color4), 7) << Picture();
    // The golden board (top row first), whatever the hour: the generator was replaced.
    EXPECT_EQ(Picture(),
              "1141111\n"  // (6,4) to (6,6) fixed red: the gem of round 2 lands on (3,1)
              "4112141\n"
              "2214244\n"
              "B21424B\n"
              "4144211\n"
              "1144424\n"
              "212P111\n");  // (0,5) red: round 2 of the tutorial has a path of 10
}

TEST_F(ShippedLevelTest, LevelTwoHasItsStoneAndItsChain) {
    ASSERT_TRUE(StartShipped(2));
    // The cast gives null both for an empty cell and for a unit of another kind, and the picture
    // then shows what stands there.
    auto* block = dynamic_cast<BlockUnit*>(At(4, 0)->Stuffing);
    ASSERT_NE(block, nullptr) << Picture();
    EXPECT_EQ(block->CurHp, 3);
    EXPECT_EQ(block->BlockData->BlockType, ESourceType::Stone);
    const NodeIndex hero = ctrl->Player->Slot->Index;
    // The larger of the two distances is at most 1, so the hero stands on (2,2) or one of its
    // eight neighbours.
    EXPECT_LE(std::max(std::abs(hero.x - 2), std::abs(hero.y - 2)), 1) << hero.ToString();
}

TEST(ShippedLevels, EveryLayoutBuildsAndOnlyUnregisteredBossesAreLogged) {
    for (int id = 1; id <= 90; ++id) {
        SCOPED_TRACE(id);
        LevelDataResult read = boardtest::ShippedLayout(id);
        ASSERT_TRUE(read) << read.Error;
        // What the build must log: one "脚本名错误：" per boss tile and boss door whose class is not
        // registered yet, nothing else.
        boardtest::LoadShippedTables();
        // Tables and factory are set up again for each level because the end of the loop clears
        // the configuration.
        BossFactory::Initialize();
        // The loader ignores the requested path and answers each request with the range data.
        ScriptableConfigManager::Instance().Initialize([](const std::string&) -> std::optional<nlohmann::json> {
            return nlohmann::json::parse(boardtest::ReadText(std::filesystem::path(PB_SOURCE_DIR) / "content/ABResource/Config/RangeData.asset"));
        });
        auto unregistered = [](uint32_t monster) {
            const auto* row = Config::ConfigManger::Instance().GetData<Config::MonsterData>(monster);
            return !row || !BossFactory::IsBossRegistered(row->ScriptName);
        };
        // A boss door counts as one expected error when its class is missing. A monster without a
        // table row is treated the same way.
        int expected = read.Data->DoorType == EDoorType::Boss && unregistered(read.Data->DoorStuffingID) ? 1 : 0;
        std::set<NodeIndex> taken{read.Data->PlayerIndex};
        // The cell is claimed before the type is looked at, so a tile of whatever type blocks
        // later tiles on the same cell. This mirrors the build, which skips them and logs nothing
        // about their class.
        for (const TileData& t : read.Data->TileList)
            if (taken.insert(t.Index).second && t.Type == ETileType::Boss && unregistered(t.StuffingID)) ++expected;
        engine::LogCapture log;
        {
            // A fixture started by hand, so that each layout gets a new board within one test. The
            // using lines make the needed members public, and the empty TestBody is there because
            // the base class is abstract without it.
            struct Run : boardtest::BoardTest {
                using BoardTest::Build;
                using BoardTest::SetUpForTest;
                using BoardTest::TearDownForTest;
                using BoardTest::board;
                void TestBody() override {}
            } run;
            run.SetUpForTest();
            run.Build(*read.Data);
            // Every block tile stands in its cell.
            std::set<NodeIndex> placed{read.Data->PlayerIndex};
            for (const TileData& t : read.Data->TileList) {
                // The same first-come rule as above: a tile that finds its cell taken was not
                // built, so its block is not looked for.
                if (!placed.insert(t.Index).second || t.Type != ETileType::Block) continue;
                auto* block = dynamic_cast<BlockUnit*>(run.board->GetSlot(t.Index)->Stuffing);
                ASSERT_NE(block, nullptr) << t.Index.ToString();
                EXPECT_EQ(block->BlockData->ID, t.StuffingID);
            }
            EXPECT_EQ(log.Count(engine::LogLevel::Error, "脚本名错误："), expected);
            std::string all;
            for (const auto& r : log.Records()) all += r.text + " | ";
            // The count above covers only the expected message. This one covers all errors, so the
            // two being equal means that nothing else was logged.
            EXPECT_EQ(log.Count(engine::LogLevel::Error), expected) << all;
            // The board is taken down before the tables are cleared, while its units can still
            // reach their rows.
            run.TearDownForTest();
        }
        Config::ConfigManger::Instance().Clear();
    }
}

TEST_F(StartTest, ALevelStartSeedsItsGeneratorFromTheClocksHourAndResets) {
    layout->ID = 42;
    layout->DynamicBossList = {{401, EBossAppearType::SinceOpenDoor, 3}};
    Use();
    // Leftovers of an earlier run, which the level start has to reset.
    ctrl->RoundNum = 9;
    ctrl->IsGoalComplete = true;
    engine::ManualClock clock;
    // Two moments twelve hours apart, so a seed that ignored the clock could not match both.
    for (int h : {1, 13}) {
        clock.SetWall(std::chrono::system_clock::from_time_t(1700000000) + std::chrono::hours(h));
        engine::ScopedClock scoped(clock);
        // The expected hour comes from the same replaced clock, so the check does not depend on
        // the machine's time zone.
        const int hour = engine::DateTime::Now().Hour();
        ctrl->LevelStart();
        EXPECT_EQ(ctrl->LastSeed, hour * 10000 + 42);
        GameRandom same(hour * 10000 + 42);
        // Equal first draws show that the generator really was seeded with this number and that
        // the start itself took no draw from it. At hour 13 the seed is 130042.
        EXPECT_EQ(ctrl->Random->Next(0, 1000000), same.Next(0, 1000000));
    }
    EXPECT_EQ(ctrl->RoundNum, 0);
    EXPECT_FALSE(ctrl->IsGoalComplete);
    // The level was started twice, and one entry shows that the list is filled anew from the
    // layout and not added to.
    ASSERT_EQ(ctrl->CurDynamicBossList.size(), 1u);
    EXPECT_EQ(ctrl->CurDynamicBossList[0].BossID, 401u);
    EXPECT_EQ(ctrl->AvailableColors, (std::vector<EUnitColor>{EUnitColor::Color1, EUnitColor::Color2}));
}
