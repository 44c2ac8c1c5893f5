// The player's turn with the equipment skills: the weapon id moving the drawing state into its
// skill, the peach sword's strike around the hero, the treasured sword's line and dash, the shovel
// armed for the next fight, cancelling, and what an exited or stopped skill no longer does.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Config/BlockData.h"
#include "Config/Const.h"
#include "Config/CurveConfig.h"
#include "Config/ScriptableConfigManager.h"
#include "board/BDState_PlayerDraw.h"
#include "board/LvState_Play.h"
#include "board/PState_Draw.h"
#include "board/PState_LuoYangShovel.h"
#include "board/PState_PeachSword.h"
#include "board/PState_TreasuredSword.h"
#include "board/RangeDisplayer.h"
#include "board/SelectionLine.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/system/Log.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "nlohmann/json.hpp"
#include "progress/PlayerData.h"
#include "unit/board/BoardFixture.h"
#include "unit/board/LayoutFiles.h"
#include "units/BlockUnit.h"
#include "units/PlayerUnit.h"
#include "units/buff/BuffManager.h"

using namespace GameLogic;
using Extend::Event::Callback;

namespace {

// One frame at 60 frames a second. Run and RunUntilDrawing count their time in these steps.
constexpr float kDt = 1.0f / 60;

// The hero's clips the skills play; the peach sword's strike carries two "attack" events.
std::vector<anim_test::Clip> HeroClips() {
    return {
        {"idle", 1.0f, {}},
        {"tired", 1.0f, {}},
        {"ready", 1.0f, {}},
        {"sword_ready1", 0.2f, {}},
        {"sword_ready2", 0.4f, {}},
        {"skill_taomujian", 0.5f, {{0.1f, "attack"}, {0.3f, "attack"}}},
        {"dash_start_L", 0.2f, {}},
        {"dash_start_U", 0.2f, {}},
        {"dash_start_D", 0.2f, {}},
        {"dash_L", 0.3f, {}},
        {"dash_U", 0.3f, {}},
        {"dash_D", 0.3f, {}},
        {"dash_end", 0.2f, {}},
    };
}

// Scene objects as the board fixture makes them, except that loads wait until Finish (or are
// cancelled): the treasured sword's effect arrives late.
class DeferredObjects final : public ISceneObjects {
public:
    // All that is needed to finish a load later. The owner is a liveness reference, asked before
    // the callback runs.
    struct Pending {
        std::string path;
        engine::GameObject* parent;
        std::function<void(engine::GameObject*)> onLoaded;
        engine::LifetimeRef owner;
    };
    std::map<uint32_t, Pending> pending;
    std::vector<uint32_t> cancelled;
    uint32_t nextId = 1;

    engine::GameObject* Instance(const std::string& path, engine::GameObject* parent, EAllocType) override {
        return engine::Scene::Current()->CreateObject(path, parent);
    }
    void Release(engine::GameObject* obj, bool, int) override {
        if (obj && obj->GetScene()) obj->GetScene()->Destroy(obj);
    }
    std::shared_ptr<const engine::ObjectTemplate> LoadTemplate(const std::string&, EAllocType) override { return nullptr; }
    // Nothing is created yet: the request is parked under a fresh id, which the caller can hand to
    // CancelLoad. Ids start at 1, so 0 is not given out until the counter wraps.
    uint32_t InstanceAsync(const std::string& path, engine::GameObject* parent, EAllocType, std::function<void(engine::GameObject*)> onLoaded,
                           engine::LifetimeRef owner) override {
        pending[nextId] = {path, parent, std::move(onLoaded), owner};
        return nextId++;
    }
    // The id is recorded even if no such load is pending, so a test can count the cancellations
    // themselves.
    void CancelLoad(uint32_t id) override {
        cancelled.push_back(id);
        pending.erase(id);
    }
    // Hands every pending load its object.
    void Finish() {
        // The loads are taken out first because a callback may start or cancel another load, and
        // changing the map while looping over it could break the loop. The clear is needed since a
        // moved-from map is not guaranteed to be empty.
        auto all = std::move(pending);
        pending.clear();
        for (auto& [id, p] : all) {
            engine::GameObject* obj = Instance(p.path, p.parent, EAllocType::Temp);
            // The object is made in either case, but a callback whose owner has died is not run.
            if (p.owner.Alive() && p.onLoaded) p.onLoaded(obj);
        }
    }
};

class SkillsTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Time, timers and buffs are global and outlive a test, so they are reset before anything
        // here can use them.
        engine::Time::Reset();
        Scheduler::Instance().Clear();
        BuffManager::Instance().ClearBuff();
        boardtest::LoadShippedTables();
        // The loader ignores the name it is asked for and returns the shipped range file, so the
        // skills' reach comes from real content.
        ScriptableConfigManager::Instance().Initialize([](const std::string&) -> std::optional<nlohmann::json> {
            return nlohmann::json::parse(boardtest::ReadText(std::filesystem::path(PB_SOURCE_DIR) / "content/ABResource/Config/RangeData.asset"));
        });
        tuning = scene.CreateObject("Tuning")->AddComponent<CurveConfig>();
        // Assigns a default CurveData to the base part of the component, which resets the tuning
        // values without touching the component itself. The one value the tests time against is
        // set afterwards, or this line would overwrite it.
        static_cast<CurveData&>(*tuning) = CurveData{};
        // The pause between the end of the strike and its completion. The strike's clip takes 0.5
        // s, so completion comes about 0.7 s after the fight tap.
        tuning->AttackCompleteDelay = 0.2f;
        pd = scene.CreateObject("PlayerData")->AddComponent<PlayerData>();
        pd->baseData.HP = 3;
        // Past the guide step at which the peach sword costs nothing. The test of the free strike
        // sets 8 instead.
        pd->baseData.CurMainLineGuideID = 9;
        // The two swords start with 3 uses and the shovel with 5, the figures that the durability
        // checks count down from.
        for (uint32_t id : {101u, 102u, 103u}) pd->CreateWeapon(id, id == 103 ? 5 : 3);
        ctrl->SourceDrop = std::make_unique<boardtest::RecordingDrop>();
        blockRow.ID = 3;
        blockRow.Hp = 3;
        blockRow.BlockType = ESourceType::Stone;
        SelectionLine::Instance().Initialize();
        SelectionLine::Instance().Clear();
        // The three listeners are tied to one lifetime, so TearDown drops them together. They
        // write to members of this fixture and must not outlive it.
        MessageCenter::AddListener(MessageID::UI_GAME_CHANGE_STEP,
                                   Callback<int, std::string>([this](int n, std::string) { steps.push_back(n); }).Under(listen.Life()));
        MessageCenter::AddListener(MessageID::BOARD_COMPLETE_USE_EQUIPMENT,
                                   Callback<uint32_t>([this](uint32_t id) { completed.push_back(id); }).Under(listen.Life()));
        MessageCenter::AddListener(MessageID::BOARD_USE_EQUIPMENT_DISABLECANCEL, Callback<>([this] { ++commits; }).Under(listen.Life()));
        play = std::make_unique<LvState_Play>(ctrl.get(), &ctrl->FSM());
    }
    // The level state exits first, while the units and singletons it works on still exist. The
    // listeners go before the selection line is cleared, because Clear itself sends a step
    // message.
    void TearDown() override {
        // Several tests have already exited the level state. Without a current round state there
        // is nothing left to leave.
        if (play && play->RoundFSM().CurState) play->Exit();
        play.reset();
        listen.Release();
        SelectionLine::Instance().Clear();
        BuffManager::Instance().ClearBuff();
        Scheduler::Instance().Clear();
        BoardTest::TearDown();
    }

    // The body and the skeleton are in place before Init, so the hero starts with his animation
    // ready. The board owns the unit, and the fixture keeps a plain pointer that a later call
    // replaces.
    PlayerUnit* PutHero(int x, int y) {
        engine::GameObject* obj = scene.CreateObject("Player");
        scene.CreateObject("body", obj);
        obj->AddComponent<engine::SkeletalAnimation>()->SetSkeletonData(anim_test::MakeSkeleton(HeroClips(), "Player"));
        hero = board->Adopt(std::make_unique<PlayerUnit>());
        hero->Init(obj, ctrl.get());
        At(x, y)->Push(hero);
        hero->SetPosition(At(x, y)->Position);
        ctrl->Player = hero;
        return hero;
    }
    BlockUnit* PutBlock(int x, int y, int hp) {
        BlockUnit* b = board->Adopt(std::make_unique<BlockUnit>());
        engine::GameObject* o = scene.CreateObject("block");
        o->AddComponent<engine::TextMesh>();
        b->Init(o, ctrl.get(), &blockRow);
        // Set after Init, so the test's hit points stand instead of the 3 in the shared row.
        b->MaxHp = b->CurHp = hp;
        At(x, y)->Push(b);
        b->SetPosition(At(x, y)->Position);
        return b;
    }
    // The level's play begins: the round machine at the drawing state.
    void StartPlay() { play->Enter(); }
    BoardFSM& Inner() { return static_cast<BDState_PlayerDraw*>(play->RoundFSM().GetState(EBDStateID::PlayerDraw))->InnerFSM(); }
    // Answers None once the round machine has left the drawing state, so a state left over in the
    // inner machine is not mistaken for the current one.
    EBDStateID InnerState() { return play->RoundFSM().CurStateID == EBDStateID::PlayerDraw ? Inner().CurStateID : EBDStateID::None; }
    template <class T>
    T* State(EBDStateID id) {
        // The cast is unchecked: the type asked for must be the one registered under that id.
        return static_cast<T*>(Inner().GetState(id));
    }
    void Use(uint32_t id) { MessageCenter::SendMessage(MessageID::BOARD_USE_EQUIPMENT, id); }
    void Fight() { MessageCenter::SendMessage(MessageID::BOARD_START_FIGHT); }
    void Cancel(uint32_t id) { MessageCenter::SendMessage(MessageID::BOARD_CANCEL_USE_EQUIPMENT, id); }
    // One frame as the game runs it: the scene, the global timers, the round machine.
    void Step() {
        scene.Tick(kDt);
        Scheduler::Instance().Update();
        if (play->RoundFSM().CurState) play->Update();
        board->FlushRetired();
    }
    // Runs whole frames until the time is reached, so the wait may be slightly longer than asked.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kDt) Step();
    }
    // Steps until the inner machine is back at drawing (false after `seconds`).
    bool RunUntilDrawing(float seconds = 5.0f) {
        for (float t = 0; t < seconds; t += kDt) {
            Step();
            if (InnerState() == EBDStateID::PlayerDraw) return true;
        }
        return false;
    }
    int Durability(uint32_t id) const { return pd->GetWeaponDurability(id); }
    RangeDisplayer* Ranges() { return RangeDisplayer::Instance(); }

    CurveConfig* tuning = nullptr;
    PlayerData* pd = nullptr;
    Config::BlockData blockRow;
    PlayerUnit* hero = nullptr;
    std::unique_ptr<LvState_Play> play;
    engine::Lifetime listen;
    std::vector<int> steps;
    std::vector<uint32_t> completed;
    int commits = 0;
};

// ---- the drawing state and the weapon ids

TEST_F(SkillsTest, EachSkillWeaponEntersItsStateAndAnyOtherIdIsLoggedAndIgnored) {
    PutHero(3, 3);
    StartPlay();
    ASSERT_EQ(InnerState(), EBDStateID::PlayerDraw);
    // Opened after the level has started, so the count below holds only the warnings of the five
    // ids in the loop.
    engine::LogCapture log;
    for (uint32_t id : {104u, 201u, 0u, 10u, 1u}) {
        Use(id);
        EXPECT_EQ(InnerState(), EBDStateID::PlayerDraw) << id;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, PState_Draw::kNoSkillText), 5);
    const std::pair<uint32_t, EBDStateID> skills[] = {
        {101, EBDStateID::PeachSword}, {102, EBDStateID::TreasuredSword}, {103, EBDStateID::LuoYangShovel}};
    for (const auto& [id, state] : skills) {
        Use(id);
        EXPECT_EQ(InnerState(), state) << id;
        EXPECT_TRUE(hero->IsSkillEffecting);
        // A sword stays in its state until it is used or cancelled, while the shovel returns to
        // drawing by itself. Its cancel is therefore sent from the drawing state, and the hero's
        // skill flag stays set until then.
        if (id == 103) {
            ASSERT_TRUE(RunUntilDrawing());  // the shovel comes back at once, armed
            Cancel(103);
        } else {
            Cancel(id);
        }
        EXPECT_EQ(InnerState(), EBDStateID::PlayerDraw) << id;
        EXPECT_FALSE(hero->IsSkillEffecting);
    }
    // A weapon id heard outside the drawing state changes nothing.
    Use(101);
    Use(102);
    EXPECT_EQ(InnerState(), EBDStateID::PeachSword);
}

// ---- the reach overlay

TEST_F(SkillsTest, TheReachKeepsOnBoardCellsAndReusesItsTiles) {
    RangeDisplayer* ranges = Ranges();
    ASSERT_TRUE(ranges);
    EXPECT_EQ(ranges->GetGameObject()->GetParent(), root);
    const std::vector<NodeIndex> ring = {{1, -1}, {1, 0}, {1, 1}, {0, -1}, {0, 1}, {-1, -1}, {-1, 0}, {-1, 1}};
    // Hidden tiles remain children of the overlay, so only the active ones are counted.
    auto shown = [&] {
        int n = 0;
        engine::GameObject* obj = ranges->GetGameObject();
        for (int i = 0; i < obj->ChildCount(); ++i) n += obj->GetChild(i)->ActiveSelf() ? 1 : 0;
        return n;
    };
    ranges->ShowRange(At(3, 3)->Position, {3, 3}, ring, ERangeColor::White);
    EXPECT_EQ(ranges->ItemCount(), 8u);
    EXPECT_EQ(shown(), 8);
    ranges->ShowRange(At(0, 0)->Position, {0, 0}, ring, ERangeColor::White);
    // At (0, 0) five of the eight offsets have a negative coordinate and fall off the board. The
    // three left keep their order from the ring.
    EXPECT_EQ(ranges->AvailableList(), (std::vector<NodeIndex>{{1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(ranges->ItemCount(), 8u);  // reused, the rest hidden
    EXPECT_EQ(shown(), 3);
    ranges->CloseRange();
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(ranges->AvailableList().empty());
}

// ---- peach sword

TEST_F(SkillsTest, ThePeachSwordHitsEveryPieceAroundTheHeroAtEachAttackEventInCornerAndCentre) {
    struct Row {
        NodeIndex heroCell;
        size_t cellsOnBoard;
    };
    for (const Row& row : {Row{{3, 3}, 8}, Row{{0, 0}, 3}, Row{{6, 3}, 5}}) {
        SCOPED_TRACE(row.heroCell.ToString());
        PutHero(row.heroCell.x, row.heroCell.y);
        std::vector<BlockUnit*> blocks;
        // Puts a block on each neighbouring cell of the 7 by 7 board and skips the hero's own
        // cell.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const NodeIndex c{row.heroCell.x + dx, row.heroCell.y + dy};
                if ((dx || dy) && c.x >= 0 && c.x < 7 && c.y >= 0 && c.y < 7) blocks.push_back(PutBlock(c.x, c.y, 3));
            }
        ASSERT_EQ(blocks.size(), row.cellsOnBoard);
        // Three columns away: column 3 gives 6 and column 0 gives 3. The block must keep all its
        // hit points.
        PutBlock(row.heroCell.x, (row.heroCell.y + 3) % 7, 3);  // outside the reach
        StartPlay();
        Use(101);
        // The peach sword needs no target, so it reports -2 on entry. The treasured sword reports
        // -1 until it has a line and -2 after that.
        EXPECT_EQ(steps.back(), -2);
        ASSERT_TRUE(Ranges());
        EXPECT_EQ(Ranges()->AvailableList().size(), row.cellsOnBoard);
        Fight();
        EXPECT_EQ(commits, 1);
        // A second strike would show below as fewer hit points or a lower durability.
        Fight();  // a second tap during the strike does nothing
        // Past the 0.5 s clip but short of the 0.7 s at which the pause ends, so the hits are done
        // and the completion message has not been sent.
        Run(0.6f);
        for (BlockUnit* b : blocks) EXPECT_EQ(b->CurHp, 1);  // two events, one point each
        EXPECT_EQ(At(row.heroCell.x, (row.heroCell.y + 3) % 7)->Stuffing->CurHp, 3);
        // One use costs one point, however many events the clip has or blocks it hits.
        EXPECT_EQ(Durability(101), 2);
        EXPECT_TRUE(completed.empty());  // the pause after the strike
        ASSERT_TRUE(RunUntilDrawing());
        EXPECT_EQ(completed, std::vector<uint32_t>{101});
        EXPECT_TRUE(Ranges()->AvailableList().empty());
        EXPECT_EQ(steps.back(), 0);
        EXPECT_EQ(ctrl->RoundNum, 1);  // the strike is not the round's end
        // The next row of the table.
        play->Exit();
        hero->Release();
        board->Clear();
        board->FlushRetired();
        steps.clear();
        completed.clear();
        commits = 0;
        // Brings the sword back to 3 uses, so the next row can expect 2 again.
        pd->ChangeWeaponDurability(101, 3);
        ctrl->RoundNum = 0;
    }
}

TEST_F(SkillsTest, ThePeachSwordIsFreeDuringTheWeaponGuide) {
    // At this guide step the strike still does its full damage, 3 down to 1, but the durability is
    // left alone.
    pd->baseData.CurMainLineGuideID = 8;
    PutHero(3, 3);
    BlockUnit* b = PutBlock(3, 4, 3);
    StartPlay();
    Use(101);
    Fight();
    ASSERT_TRUE(RunUntilDrawing());
    EXPECT_EQ(b->CurHp, 1);
    EXPECT_EQ(Durability(101), 3);
}

TEST_F(SkillsTest, CancellingASwordReturnsToDrawingWithOnlyTheHeroOnThePath) {
    PutHero(3, 3);
    PutGoblin(3, 4);
    StartPlay();
    // A path of two points, so that entering the skill has something to cut.
    SelectionLine::Instance().SelectByGuide(At(3, 4));
    ASSERT_EQ(SelectionLine::Instance().SlotList().size(), 2u);
    for (uint32_t id : {101u, 102u}) {
        Use(id);
        EXPECT_EQ(SelectionLine::Instance().SlotList().size(), 1u) << id;
        Cancel(id);
        EXPECT_EQ(InnerState(), EBDStateID::PlayerDraw);
        EXPECT_EQ(SelectionLine::Instance().SlotList().size(), 1u);
        EXPECT_EQ(steps.back(), 0);
        EXPECT_TRUE(Ranges()->AvailableList().empty());
    }
    // Choosing a sword spends nothing. The cost is taken at the fight tap, which neither pass
    // reaches.
    EXPECT_EQ(Durability(101), 3);
    EXPECT_EQ(Durability(102), 3);
    EXPECT_EQ(commits, 0);
    EXPECT_TRUE(completed.empty());
}

// ---- treasured sword

TEST_F(SkillsTest, TheTreasuredLineStopsAtFourCellsAStrongPieceOrTheEdgeAndAnOffLineTouchKeepsIt) {
    struct Row {
        const char* what;
        NodeIndex heroCell;
        std::vector<std::pair<NodeIndex, int>> pieces;  // blocks: cell, hit points
        std::vector<NodeIndex> touches;
        std::vector<NodeIndex> line;  // offsets after the last touch
        bool lastValid;
    };
    // A worked row: from (3, 0) towards (3, 5), the block with 1 hit point lets the line pass, and
    // the one with 3 joins and ends it. The line is (0, 1), (0, 2), and the touched cell, five
    // away, is not on it.
    const std::vector<Row> rows = {
        {"six away gives four cells", {0, 0}, {}, {{6, 0}}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, false},
        {"the touched cell ends the line", {0, 0}, {}, {{2, 2}}, {{1, 1}, {2, 2}}, true},
        {"hit points 1 go on, 3 ends after joining", {3, 0}, {{{3, 1}, 1}, {{3, 2}, 3}}, {{3, 5}}, {{0, 1}, {0, 2}}, false},
        {"the door cell is off the board", {4, 3}, {}, {{7, 3}}, {{1, 0}, {2, 0}}, false},
        {"an off-line touch keeps the line", {0, 0}, {}, {{0, 3}, {2, 1}}, {{0, 1}, {0, 2}, {0, 3}}, false},
        {"down and left", {6, 6}, {}, {{3, 3}}, {{-1, -1}, {-2, -2}, {-3, -3}}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PutHero(row.heroCell.x, row.heroCell.y);
        for (const auto& [cell, hp] : row.pieces) PutBlock(cell.x, cell.y, hp);
        StartPlay();
        Use(102);
        EXPECT_EQ(steps.back(), -1);
        auto* sword = State<PState_TreasuredSword>(EBDStateID::TreasuredSword);
        bool valid = false;
        // Starts as some text, so the empty string checked later shows that the call cleared it.
        std::string tip = "x";
        for (NodeIndex touch : row.touches) {
            // The row's (7, 3) is the door, whose slot is fetched by its own index.
            Slot* slot = touch == NodeIndex{7, 3} ? board->GetSlot(Const::DOOR_INDEX) : At(touch.x, touch.y);
            ASSERT_TRUE(slot);
            valid = sword->JudgeSelectFunc(slot, tip);
        }
        EXPECT_TRUE(tip.empty());
        EXPECT_EQ(sword->AttackRange(), row.line);
        EXPECT_EQ(valid, row.lastValid);
        // After an off-line touch this still holds, because the earlier line is kept and can be
        // used.
        EXPECT_EQ(steps.back(), -2);
        EXPECT_EQ(Ranges()->AvailableList(), row.line);
        Cancel(102);
        play->Exit();
        hero->Release();
        board->Clear();
        board->FlushRetired();
    }
}

// Each piece on the line loses one hit point. In the second row the block at (0, 1) dies and the
// one at (0, 2) drops from 3 to 2, so the hero goes back to (0, 1), the last cell he cleared. In
// the third row the first block survives and he ends where he began.
TEST_F(SkillsTest, ADashKillingEveryPieceEndsOnTheLastCellASurvivorSendsTheHeroBack) {
    struct Row {
        const char* what;
        std::vector<std::pair<NodeIndex, int>> pieces;
        NodeIndex touch;
        NodeIndex heroEnds;
        std::vector<std::pair<NodeIndex, int>> hpAfter;
    };
    const std::vector<Row> rows = {
        {"all killed", {{{0, 1}, 1}, {{0, 2}, 1}}, {0, 2}, {0, 2}, {}},
        {"a survivor ends the line", {{{0, 1}, 1}, {{0, 2}, 3}}, {0, 4}, {0, 1}, {{{0, 2}, 2}}},
        {"a strong first piece", {{{1, 1}, 2}}, {3, 3}, {0, 0}, {{{1, 1}, 1}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PutHero(0, 0);
        for (const auto& [cell, hp] : row.pieces) PutBlock(cell.x, cell.y, hp);
        StartPlay();
        Use(102);
        auto* sword = State<PState_TreasuredSword>(EBDStateID::TreasuredSword);
        std::string tip;
        sword->JudgeSelectFunc(At(row.touch.x, row.touch.y), tip);
        Fight();
        EXPECT_EQ(commits, 1);
        // The use is paid when the fight is tapped, before the dash has moved.
        EXPECT_EQ(Durability(102), 2);
        // The second index runs along the screen's x axis, so these dashes go to the right.
        if (row.touch.y > 0 && row.touch.x == 0) {
            EXPECT_LT(hero->Trans->LocalScale().x, 0.0f);  // facing right: mirrored
        }
        ASSERT_TRUE(RunUntilDrawing());
        EXPECT_EQ(hero->Slot, At(row.heroEnds.x, row.heroEnds.y));
        // Drawing again starts from where the hero stands now.
        ASSERT_FALSE(SelectionLine::Instance().SlotList().empty());
        // The path must begin at the new slot: with the old one, the next drawing would start from
        // a cell the hero has left.
        EXPECT_EQ(SelectionLine::Instance().SlotList().front(), hero->Slot);
        const engine::Vector3 pos = hero->Trans->LocalPosition();
        EXPECT_FLOAT_EQ(pos.x, hero->Slot->Position.x);
        EXPECT_FLOAT_EQ(pos.y, hero->Slot->Position.y);
        // The mirroring is for the dash only and has to be undone by the time drawing resumes.
        EXPECT_GT(hero->Trans->LocalScale().x, 0.0f);
        for (const auto& [cell, hp] : row.hpAfter) {
            ASSERT_TRUE(At(cell.x, cell.y)->Stuffing);
            EXPECT_EQ(At(cell.x, cell.y)->Stuffing->CurHp, hp);
        }
        EXPECT_EQ(completed, std::vector<uint32_t>{102});
        play->Exit();
        hero->Release();
        board->Clear();
        board->FlushRetired();
        completed.clear();
        commits = 0;
        pd->ChangeWeaponDurability(102, 3);
    }
}

// An empty line must not use up the tap: the skill stays open, nothing is spent and no commit is
// sent, so the player can still choose a line and fight.
TEST_F(SkillsTest, ATreasuredFightWithoutALineShowsTheHintAndStaysInTheSkill) {
    PutHero(0, 0);
    StartPlay();
    Use(102);
    engine::LogCapture log;
    Fight();
    EXPECT_EQ(InnerState(), EBDStateID::TreasuredSword);
    EXPECT_EQ(Durability(102), 3);
    EXPECT_EQ(commits, 0);
    // The button still works once a line is chosen.
    std::string tip;
    State<PState_TreasuredSword>(EBDStateID::TreasuredSword)->JudgeSelectFunc(At(0, 1), tip);
    Fight();
    EXPECT_EQ(commits, 1);
    ASSERT_TRUE(RunUntilDrawing());
    EXPECT_EQ(hero->Slot, At(0, 1));
}

// ---- shovel

TEST_F(SkillsTest, TheArmedShovelFiresOnAHeroOnlyFightTapAndOnAnAttack) {
    PutHero(3, 3);
    PutGoblin(3, 4);
    StartPlay();
    Use(103);
    ASSERT_TRUE(RunUntilDrawing());
    EXPECT_TRUE(State<PState_LuoYangShovel>(EBDStateID::LuoYangShovel)->IsArmed());
    EXPECT_TRUE(completed.empty());
    Fight();  // only the hero on the path: the skip box; the shovel fires all the same
    EXPECT_EQ(Durability(103), 4);
    EXPECT_EQ(hero->MultiDropStone, 2);
    EXPECT_EQ(completed, std::vector<uint32_t>{103});
    EXPECT_FALSE(hero->IsSkillEffecting);
    EXPECT_EQ(play->RoundFSM().CurStateID, EBDStateID::PlayerDraw);
    Fight();  // fired once
    EXPECT_EQ(Durability(103), 4);

    // Armed again, then a real attack: the drawing state ends the turn first, the shovel still fires.
    BuffManager::Instance().ClearBuff();
    Use(103);
    ASSERT_TRUE(RunUntilDrawing());
    // With a goblin on the path the tap starts an attack and the round machine leaves the drawing
    // state, so the shovel has to fire even though that state is ending.
    SelectionLine::Instance().SelectByGuide(At(3, 4));
    Fight();
    EXPECT_EQ(play->RoundFSM().CurStateID, EBDStateID::PlayerAttack);
    EXPECT_EQ(Durability(103), 3);
    EXPECT_EQ(hero->MultiDropStone, 2);
}

TEST_F(SkillsTest, ACancelledShovelSpendsNothing) {
    PutHero(3, 3);
    StartPlay();
    Use(103);
    ASSERT_TRUE(RunUntilDrawing());
    // The shovel is already back at drawing when it is cancelled, so the cancel has to disarm it
    // from there. The fight tap that follows then leaves 5 uses and a drop factor of 1.
    Cancel(103);
    EXPECT_FALSE(State<PState_LuoYangShovel>(EBDStateID::LuoYangShovel)->IsArmed());
    Fight();
    EXPECT_EQ(Durability(103), 5);
    EXPECT_EQ(hero->MultiDropStone, 1);
    EXPECT_TRUE(completed.empty());
}

// ---- mends

TEST_F(SkillsTest, StoppingTheRoundMachineDisarmsTheShovelSoTheNextLevelsFightSpendsNothing) {
    PutHero(3, 3);
    StartPlay();
    Use(103);
    ASSERT_TRUE(RunUntilDrawing());
    play->Exit();  // a quit or restart
    EXPECT_FALSE(State<PState_LuoYangShovel>(EBDStateID::LuoYangShovel)->IsArmed());
    hero->Release();
    board->FlushRetired();
    PutHero(2, 2);
    StartPlay();  // the next level
    Fight();
    EXPECT_EQ(Durability(103), 5);
    EXPECT_EQ(hero->MultiDropStone, 1);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(commits, 0);
}

TEST_F(SkillsTest, NothingOfAnExitedPeachStrikeActsLater) {
    PutHero(3, 3);
    BlockUnit* b = PutBlock(3, 4, 3);
    StartPlay();
    Use(101);
    Fight();
    // No frame has run since the tap, so both events, at 0.1 and 0.3 s, are still ahead. The
    // second that follows gives them time to act if anything still listens.
    play->Exit();  // the level stops before the strike's first event
    Run(1.0f);
    EXPECT_EQ(b->CurHp, 3);
    EXPECT_TRUE(completed.empty());

    // Stopped after the strike, during the pause: the completion timer does not fire.
    StartPlay();
    Use(101);
    Fight();
    // The clip ended at 0.5 s with both hits done, and the completion is due at about 0.7 s, so
    // this exit falls inside the pause.
    Run(0.55f);
    EXPECT_EQ(b->CurHp, 1);
    play->Exit();
    Run(1.0f);
    EXPECT_TRUE(completed.empty());
    // A strike that was cut short must not keep the level from starting again at drawing.
    StartPlay();
    EXPECT_EQ(InnerState(), EBDStateID::PlayerDraw);
}

TEST_F(SkillsTest, AnEffectArrivingAfterTheSwordsExitIsNotKeptAndAStoppedDashGoesNoFurther) {
    auto objects = std::make_unique<DeferredObjects>();
    // The pool takes ownership, so a plain pointer is kept to finish the loads from the test.
    DeferredObjects* deferred = objects.get();
    LevelPool::SetObjects(std::move(objects));
    PutHero(0, 0);
    StartPlay();
    Use(102);
    auto* sword = State<PState_TreasuredSword>(EBDStateID::TreasuredSword);
    ASSERT_EQ(deferred->pending.size(), 1u);
    EXPECT_TRUE(sword->IsEffectLoading());
    Cancel(102);
    // The cancel removes the pending entry, so the Finish below has nothing to deliver and the
    // sword stays without an effect.
    EXPECT_EQ(deferred->cancelled.size(), 1u);
    deferred->Finish();
    EXPECT_FALSE(sword->EffectObject());

    // An effect that arrived rides on the hero and goes at the exit.
    Use(102);
    deferred->Finish();
    // A Ref reads as null once its object is destroyed, which makes the check after the exit
    // possible where a plain pointer would dangle.
    engine::Ref<engine::GameObject> effect = sword->EffectObject();
    ASSERT_TRUE(effect.Get());
    EXPECT_EQ(effect->GetParent(), hero->Gobj.Get());
    std::string tip;
    sword->JudgeSelectFunc(At(0, 4), tip);
    Fight();
    Run(0.25f);  // the start clip is over, the dash is under way
    play->Exit();
    // One tick gives the scene the chance to carry out the destruction asked for at the exit.
    scene.Tick(kDt);
    EXPECT_FALSE(effect.Get());
    // Read after the exit: the dash may already have moved him, and the point is that he goes no
    // further.
    const NodeIndex stopped = hero->Slot->Index;
    Run(1.0f);
    EXPECT_EQ(hero->Slot->Index, stopped);
    EXPECT_TRUE(completed.empty());
}

// Leaving at 0.1 s falls inside the 0.2 s start clip. If the clip's end still began the dash, the
// hero would move and the block, with its single hit point, would be killed, so the slot, the
// position and the hit points are all checked.
TEST_F(SkillsTest, ADashWhoseStartClipOutlivesItsEntryNeverBegins) {
    PutHero(0, 0);
    BlockUnit* b = PutBlock(0, 1, 1);
    StartPlay();
    Use(102);
    std::string tip;
    State<PState_TreasuredSword>(EBDStateID::TreasuredSword)->JudgeSelectFunc(At(0, 3), tip);
    Fight();
    Run(0.1f);  // the start clip runs 0.2 s
    play->Exit();
    const engine::Vector3 before = hero->Trans->LocalPosition();
    Run(1.0f);
    EXPECT_EQ(hero->Slot, At(0, 0));
    EXPECT_FLOAT_EQ(hero->Trans->LocalPosition().x, before.x);
    EXPECT_EQ(b->CurHp, 1);
    EXPECT_TRUE(completed.empty());
}

}  // namespace
