/*
 * Checks the order of Enter, Update and Exit calls in the state machine and what it does on
 * errors, then the singleton base and the debug log. The recording states append to one shared
 * journal, so comparing the whole journal proves order and number of calls at once. The state
 * machine is static and keeps its states between tests, which is why the fixture resets it on both
 * sides.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/system/Log.h"
#include "framework/states/GameState.h"
#include "framework/states/MDebug.h"
#include "framework/states/Singleton.h"

namespace {

using Journal = std::vector<std::string>;

// Enter writes one line before the hook and one after it, so whatever the hook triggers appears
// between the two. If the hook throws, the "Enter done" line is missing. The journal is borrowed
// and must outlive the state.
struct Recorder : IState {
    Recorder(std::string n, Journal* j) : name(std::move(n)), journal(j) {}
    std::string name;
    Journal* journal;
    std::function<void()> onEnter;
    void Enter() override {
        journal->push_back(name + ".Enter");
        if (onEnter) onEnter();
        journal->push_back(name + ".Enter done");
    }
    void Update() override { journal->push_back(name + ".Update"); }
    void Exit() override { journal->push_back(name + ".Exit"); }
};

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override { GameState::Reset(); }
    // The registered states hold a pointer to journal_, so they must be gone before the fixture is
    // destroyed.
    void TearDown() override { GameState::Reset(); }

    Recorder& Add(const std::string& name) {
        auto state = std::make_unique<Recorder>(name, &journal_);
        // Moving the unique_ptr does not move the state itself, so the reference stays good until
        // the next Reset().
        Recorder& ref = *state;
        GameState::AddState(name, std::move(state));
        return ref;
    }
    // Catches std::runtime_error only; any other exception escapes and fails the test. The
    // fallback text cannot equal an expected message.
    static std::string ThrownText(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "(nothing thrown)";
    }

    Journal journal_;
};

TEST_F(GameStateTest, ChangeLeavesTheOldStateBeforeEnteringTheNew) {
    Add("InitState");
    Add("MenuState");
    GameState::Update();  // no current state: nothing
    GameState::ChangeState("InitState");
    GameState::ChangeState("MenuState");
    GameState::Update();
    EXPECT_EQ(journal_, (Journal{"InitState.Enter", "InitState.Enter done", "InitState.Exit", "MenuState.Enter",
                                 "MenuState.Enter done", "MenuState.Update"}));
    EXPECT_EQ(GameState::CurStateName(), "MenuState");
}

TEST_F(GameStateTest, ChangingToTheCurrentStateReentersIt) {
    Add("MenuState");
    GameState::ChangeState("MenuState");
    journal_.clear();
    GameState::ChangeState("MenuState");
    EXPECT_EQ(journal_, (Journal{"MenuState.Exit", "MenuState.Enter", "MenuState.Enter done"}));
}

TEST_F(GameStateTest, UnknownStateThrowsAndLeavesTheCurrentOneInPlace) {
    Recorder& menu = Add("MenuState");
    GameState::ChangeState("MenuState");
    journal_.clear();
    EXPECT_EQ(ThrownText([] { GameState::ChangeState("NoSuchState"); }), "游戏状态不存在:NoSuchState");
    // The name is looked up before the current state is left, so a wrong name costs nothing.
    EXPECT_TRUE(journal_.empty());  // no Exit
    EXPECT_EQ(GameState::CurState(), &menu);
    EXPECT_EQ(GameState::CurStateName(), "MenuState");
}

TEST_F(GameStateTest, DuplicateNameThrowsAndKeepsTheFirstState) {
    Recorder& first = Add("FightState");
    EXPECT_EQ(ThrownText([&] { GameState::AddState("FightState", std::make_unique<Recorder>("Second", &journal_)); }),
              "游戏状态添加重复:FightState");
    GameState::ChangeState("FightState");
    EXPECT_EQ(GameState::CurState(), &first);
    // The rejected state would have written "Second.Enter".
    EXPECT_EQ(journal_.front(), "FightState.Enter");
}

TEST_F(GameStateTest, ChangeInsideEnterLeavesThatStateBeforeItsEnterFinishes) {
    // The start-up chain: InitState enters and changes to MenuState, which changes to FightState.
    Recorder& init = Add("InitState");
    Recorder& menu = Add("MenuState");
    Add("FightState");
    init.onEnter = [] { GameState::ChangeState("MenuState"); };
    menu.onEnter = [] { GameState::ChangeState("FightState"); };
    GameState::ChangeState("InitState");
    // Each change runs inside the Enter of the state before it, so the calls finish from the
    // inside out: FightState, MenuState, InitState. This works only because a state becomes
    // current before its Enter runs; otherwise the nested change could not call Exit on it, and an
    // outer call would overwrite the name on its way back.
    EXPECT_EQ(journal_, (Journal{"InitState.Enter", "InitState.Exit", "MenuState.Enter", "MenuState.Exit",
                                 "FightState.Enter", "FightState.Enter done", "MenuState.Enter done",
                                 "InitState.Enter done"}));
    EXPECT_EQ(GameState::CurStateName(), "FightState");
}

TEST_F(GameStateTest, ThrowingEnterLeavesTheNewStateCurrent) {
    Add("A");
    Recorder& b = Add("B");
    b.onEnter = [] { throw std::runtime_error("enter failed"); };
    GameState::ChangeState("A");
    EXPECT_THROW(GameState::ChangeState("B"), std::runtime_error);
    // B was made current before its Enter ran, and the exception does not bring A back.
    EXPECT_EQ(GameState::CurState(), &b);
}

struct Counter : Singleton<Counter> {
    int initialized = 0;
    void Initialize() override { ++initialized; }
};

TEST(SingletonTest, OneInstanceMadeWithoutInitialize) {
    Counter& a = Counter::Instance();
    EXPECT_EQ(&a, &Counter::Instance());
    // Instance() only constructs; calling Initialize is left to the user.
    EXPECT_EQ(a.initialized, 0);
    a.Initialize();
    EXPECT_EQ(Counter::Instance().initialized, 1);
}

TEST(MDebugTest, LogLevelsAndFormats) {
    engine::LogCapture log;
    MDebug::Log("plain");
    MDebug::Log("Tag", 42);
    MDebug::Log(true);
    MDebug::LogWarning(1.5f);
    MDebug::LogError(std::string("bad"));
    const char* none = nullptr;
    // A null C string is logged as empty text, leaving just the tag and the space.
    MDebug::Log("T", none);
    // Fatal on a wrong count, because the loop below indexes six records.
    ASSERT_EQ(log.Records().size(), 6u);
    const std::pair<engine::LogLevel, std::string> expected[] = {
        {engine::LogLevel::Info, "plain"},     {engine::LogLevel::Info, "[Tag] 42"},
        {engine::LogLevel::Info, "True"},      {engine::LogLevel::Warning, "1.5"},
        {engine::LogLevel::Error, "bad"},      {engine::LogLevel::Info, "[T] "},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(log.Records()[i].level, expected[i].first) << i;
        EXPECT_EQ(log.Records()[i].text, expected[i].second) << i;
    }
}

TEST(MDebugTest, RecordBufferOpensOnceAndLogsNothing) {
    engine::LogCapture log;
    MDebug::BeginRecordLog("tip:", ",");
    MDebug::AppendRecordLog(1);
    MDebug::BeginRecordLog("again:", ";");  // already open: ignored
    MDebug::AppendRecordLog("two");
    // The prefix appears once and the separator follows every item: "tip:", then "1" and ",", then
    // "two" and ",". The second Begin changed neither.
    EXPECT_EQ(MDebug::RecordLog(), "tip:1,two,");
    // Empties and closes the buffer, so the next Begin takes its own prefix and separator.
    MDebug::EndRecordLogToShow();
    EXPECT_EQ(MDebug::RecordLog(), "");
    MDebug::BeginRecordLog("new:", ";");
    MDebug::AppendRecordLog('x');
    EXPECT_EQ(MDebug::RecordLog(), "new:x;");
    MDebug::EndRecordLogToShow();
    EXPECT_TRUE(log.Records().empty());
}

}  // namespace
