/*
 * Checks the message bus: listeners are registered under a key, and a send calls those whose
 * parameter types match, newest first. Probes write what they hear into one journal, so a test
 * compares both who was called and in what order. Many cases change the registrations from inside
 * a listener: removals act on the send in progress, additions wait for the next one. The bus is
 * static and shared by all tests, so it is cleared around each. Compile-time checks at the end
 * cover typed keys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/system/Log.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"

using Extend::Event::Callback;

namespace {

// A stand-in owner: alive while the token lives.
struct TestLife {
    // Weak, so a registration that holds a TestLife cannot prolong the owner's life.
    std::weak_ptr<int> token;
    bool Alive() const { return !token.expired(); }
};

// A named listener that records its calls into a shared journal and can run an action when called.
struct Probe {
    std::string name;
    std::vector<std::string>* journal;
    // Runs after the journal entry is written, so whatever a nested send records comes after this
    // probe's own entry. Empty means just record.
    std::function<void()> action;

    void OnNone() { Hear(""); }
    void OnInt(int v) { Hear(":" + std::to_string(v)); }
    void OnIntText(int v, const std::string& s) { Hear(":" + std::to_string(v) + s); }
    void OnText(std::string s) { Hear(":" + s); }
    void Hear(const std::string& what) {
        journal->push_back(name + what);
        if (action) action();
    }
};

// An owner object whose lifetime the bus can see through Life().
struct Owned {
    // Resetting the token ends the owner's life as the bus sees it while the object stays in
    // memory, so a test can still read calls afterwards.
    std::shared_ptr<int> token = std::make_shared<int>(0);
    int calls = 0;
    TestLife Life() const { return TestLife{token}; }
    void OnNone() { ++calls; }
};

class MessageCenterTest : public ::testing::Test {
protected:
    void SetUp() override { MessageCenter::Clear(); }
    // Runs before the fixture's members are destroyed, so no registration is left pointing at a
    // probe that is gone.
    void TearDown() override { MessageCenter::Clear(); }

    Probe& Make(const std::string& name) {
        // Probes are held by pointer because callbacks keep their addresses; a vector of plain
        // probes would move them when it grows.
        probes_.push_back(std::make_unique<Probe>(Probe{name, &journal_, {}}));
        return *probes_.back();
    }
    // Builds a new callback on each call. It still matches an earlier one for the same probe,
    // because equality goes by target and method, and so it serves both to add and to remove.
    static Callback<> Hears(Probe& p) { return Callback<>(&p, &Probe::OnNone); }

    std::vector<std::string> journal_;
    std::vector<std::unique_ptr<Probe>> probes_;
};

using Journal = std::vector<std::string>;

TEST_F(MessageCenterTest, NewestListenerHearsFirst) {
    Probe& a = Make("A");
    Probe& b = Make("B");
    Probe& c = Make("C");
    for (Probe* p : {&a, &b, &c}) MessageCenter::AddListener("K", Hears(*p));
    MessageCenter::SendMessage("K");
    EXPECT_EQ(journal_, (Journal{"C", "B", "A"}));
}

TEST_F(MessageCenterTest, DuplicateAddKeepsOneAndOneRemoveLeavesNone) {
    Probe& a = Make("A");
    MessageCenter::AddListener("K", Hears(a));
    MessageCenter::AddListener("K", Hears(a));
    EXPECT_EQ(MessageCenter::ListenerCount("K"), 1u);
    MessageCenter::SendMessage("K");
    EXPECT_EQ(journal_, (Journal{"A"}));

    // One removal is enough after two adds, because the second add was dropped rather than
    // counted.
    MessageCenter::RemoveListener("K", Hears(a));  // a new callback naming the same method
    EXPECT_EQ(MessageCenter::ListenerCount("K"), 0u);
    journal_.clear();
    MessageCenter::SendMessage("K");
    EXPECT_TRUE(journal_.empty());
    // Removing what is absent, or from a key nobody used, changes nothing.
    MessageCenter::RemoveListener("K", Hears(a));
    MessageCenter::RemoveListener("NOBODY", Hears(a));
}

TEST_F(MessageCenterTest, RemovalDuringSendCallsEachRemainingListenerExactlyOnce) {
    // Listeners are added as A, B, C and so are called as C, B, A. Removing one that was already
    // called cannot take its entry back; removing one still to come must skip it without skipping
    // or repeating its neighbours.
    struct Case {
        const char* actor;               // the listener that removes when it is called
        std::vector<std::string> victims;
        Journal expected;
    };
    const Case cases[] = {
        {"C", {"A"}, {"C", "B"}},  // an older listener removed: no one is called twice
        {"C", {"C"}, {"C", "B", "A"}},
        {"C", {"B"}, {"C", "A"}},
        {"B", {"A"}, {"C", "B"}},
        {"B", {"C"}, {"C", "B", "A"}},  // already called
        {"A", {"B", "C"}, {"C", "B", "A"}},
        {"C", {"A", "B"}, {"C"}},
        {"B", {"B", "A"}, {"C", "B"}},
    };
    for (const Case& c : cases) {
        // Goes before probes_.clear(), because the registrations of the previous case still point
        // at those probes.
        MessageCenter::Clear();
        journal_.clear();
        probes_.clear();
        Probe& a = Make("A");
        Probe& b = Make("B");
        Probe& cc = Make("C");
        Probe* byName[] = {&a, &b, &cc};
        for (Probe* p : byName) MessageCenter::AddListener("K", Hears(*p));
        // Turns the letter into an index: 'C' - 'A' is 2, the third probe. The victims below are
        // looked up the same way.
        Probe* actor = byName[c.actor[0] - 'A'];
        // The victims are copied into the action; the probe table is captured by reference and
        // outlives the send.
        actor->action = [&, victims = c.victims] {
            for (auto& v : victims) MessageCenter::RemoveListener("K", Hears(*byName[v[0] - 'A']));
        };
        MessageCenter::SendMessage("K");
        EXPECT_EQ(journal_, c.expected) << c.actor << " removes " << c.victims.size();
        // The removals stick once the send is over.
        EXPECT_EQ(MessageCenter::ListenerCount("K"), 3 - c.victims.size());
    }
}

TEST_F(MessageCenterTest, ListenerAddedDuringSendHearsOnlyLaterSends) {
    Probe& a = Make("A");
    Probe& d = Make("D");
    // D becomes the newest listener and so leads the next send. In that second send A adds D
    // again, which the duplicate check ignores.
    a.action = [&] { MessageCenter::AddListener("K", Hears(d)); };
    MessageCenter::AddListener("K", Hears(a));
    MessageCenter::SendMessage("K");
    EXPECT_EQ(journal_, (Journal{"A"}));
    journal_.clear();
    MessageCenter::SendMessage("K");
    EXPECT_EQ(journal_, (Journal{"D", "A"}));
}

TEST_F(MessageCenterTest, RemoveAndReaddDuringSendIsANewListener) {
    Probe& a = Make("A");
    Probe& b = Make("B");
    // B is newer and is called first. It takes out A, still waiting for its turn, and the fresh
    // registration is too new for this send. In the next send A is the newest and is heard before
    // B repeats the swap.
    b.action = [&] {
        MessageCenter::RemoveListener("K", Hears(a));
        MessageCenter::AddListener("K", Hears(a));
    };
    MessageCenter::AddListener("K", Hears(a));
    MessageCenter::AddListener("K", Hears(b));
    MessageCenter::SendMessage("K");
    EXPECT_EQ(journal_, (Journal{"B"}));
    journal_.clear();
    MessageCenter::SendMessage("K");
    EXPECT_EQ(journal_, (Journal{"A", "B"}));
}

TEST_F(MessageCenterTest, MismatchIsLoggedOncePerListenerAndOthersStillHear) {
    engine::LogCapture log;
    Probe& one = Make("One");
    Probe& two = Make("Two");
    Probe& three = Make("Three");
    MessageCenter::AddListener("K", Callback<int, std::string>(&one, &Probe::OnIntText));
    MessageCenter::AddListener("K", Callback<int>(&two, &Probe::OnInt, "OnInt"));
    MessageCenter::AddListener("K", Callback<int, std::string>(&three, &Probe::OnIntText));
    // The listeners are visited as Three, Two, One. Two takes a lone int, so it is skipped with
    // one log entry, and the mismatch does not stop One from being reached.
    MessageCenter::SendMessage("K", 7, "x");
    EXPECT_EQ(journal_, (Journal{"Three:7x", "One:7x"}));
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, engine::LogLevel::Error);
    // The method name in the log is the label given when the callback was built; the key and the
    // target's type name come with it.
    EXPECT_EQ(log.Records()[0].text, "事件发送参数与接收方法不匹配=>MsgName:K,TargetName:(anonymous namespace)::Probe,MethodName:OnInt");

    // An unnamed method is named by its signature.
    log.Clear();
    // Now the roles are reversed: Two matches, while Three and One expect a text as well and log
    // one error each.
    MessageCenter::SendMessage("K", 7);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    // Only the start of the signature is compared, because the full name of the string type
    // differs between standard libraries.
    EXPECT_TRUE(log.Contains("MethodName:void ((anonymous namespace)::Probe::*)(int, std::"));
}

TEST_F(MessageCenterTest, SentTypesAreTheDecayedArgumentTypesWithTextAsString) {
    engine::LogCapture log;
    Probe& p = Make("P");
    MessageCenter::AddListener("K", Callback<std::string>(&p, &Probe::OnText));
    const std::string s = "s";
    std::string_view v = "v";
    // A literal, a const string and a string view must all arrive as std::string, or the
    // listener's single parameter type would not match them.
    MessageCenter::SendMessage("K", "literal");
    MessageCenter::SendMessage("K", s);
    MessageCenter::SendMessage("K", v);
    MessageCenter::SendMessage("K", 1u);  // not a string: mismatch
    EXPECT_EQ(journal_, (Journal{"P:literal", "P:s", "P:v"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(MessageCenterTest, SendingAKeyNobodyHearsDoesNothing) {
    engine::LogCapture log;
    // With no listener there is nothing to compare the arguments with, so no mismatch is logged,
    // whatever is sent.
    MessageCenter::SendMessage("NOBODY", 1, 2);
    Probe& p = Make("P");
    MessageCenter::AddListener("EMPTY", Hears(p));
    MessageCenter::RemoveListener("EMPTY", Hears(p));
    // The key was used before but its list is now empty. The int would not have matched the
    // removed listener, and still nothing may be logged.
    MessageCenter::SendMessage("EMPTY", 1);
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(MessageCenterTest, NestedSendIsDeliveredBeforeTheOuterSendGoesOn) {
    Probe& a = Make("A");
    Probe& b = Make("B");
    Probe& inner = Make("Inner");
    // The inner send finishes inside B's call, so Inner's entry lands between B and the older A.
    b.action = [&] { MessageCenter::SendMessage("K2", 5); };
    MessageCenter::AddListener("K", Hears(a));
    MessageCenter::AddListener("K", Hears(b));
    MessageCenter::AddListener("K2", Callback<int>(&inner, &Probe::OnInt));
    MessageCenter::SendMessage("K");
    EXPECT_EQ(journal_, (Journal{"B", "Inner:5", "A"}));
}

TEST_F(MessageCenterTest, NestedSendOfTheSameKeyDuringRemoval) {
    // B removes A and sends K again: the inner send must not call A, the outer must not either.
    Probe& a = Make("A");
    Probe& b = Make("B");
    int depth = 0;
    b.action = [&] {
        // The inner send calls B again. Without this guard B would send K again from each call and
        // never return.
        if (depth++ > 0) return;
        MessageCenter::RemoveListener("K", Hears(a));
        MessageCenter::SendMessage("K");
    };
    MessageCenter::AddListener("K", Hears(a));
    MessageCenter::AddListener("K", Hears(b));
    MessageCenter::SendMessage("K");
    // One entry from the outer send and one from the inner; A was removed before either could
    // reach it.
    EXPECT_EQ(journal_, (Journal{"B", "B"}));
    EXPECT_EQ(MessageCenter::ListenerCount("K"), 1u);
}

TEST_F(MessageCenterTest, ThrowingListenerReachesTheSenderAndLeavesTheBusUsable) {
    Probe& a = Make("A");
    Probe& b = Make("B");
    Probe& c = Make("C");
    // C is called first and removes A, then B throws. The journal therefore ends at B, and two
    // listeners remain.
    c.action = [&] { MessageCenter::RemoveListener("K", Hears(a)); };
    b.action = [] { throw std::runtime_error("boom"); };
    for (Probe* p : {&a, &b, &c}) MessageCenter::AddListener("K", Hears(*p));
    EXPECT_THROW(MessageCenter::SendMessage("K"), std::runtime_error);
    EXPECT_EQ(journal_, (Journal{"C", "B"}));
    // The removal made before the throw holds, and the bus is not left locked or mid-send.
    EXPECT_EQ(MessageCenter::ListenerCount("K"), 2u);
    b.action = nullptr;
    journal_.clear();
    MessageCenter::AddListener("K", Hears(a));
    MessageCenter::SendMessage("K");
    // A was added again last, so it leads. C's action removes it once more, but by then A has
    // already been called.
    EXPECT_EQ(journal_, (Journal{"A", "C", "B"}));
}

TEST_F(MessageCenterTest, ListenerWhoseOwnerIsGoneIsNeverCalled) {
    auto owned = std::make_unique<Owned>();
    // No owner is named here: the bus learns of the owner's end through the object's own Life()
    // method.
    MessageCenter::AddListener("K", Callback<>(owned.get(), &Owned::OnNone));
    MessageCenter::SendMessage("K");
    EXPECT_EQ(owned->calls, 1);
    owned->token.reset();  // the owner ends (the object itself is kept to count calls)
    MessageCenter::SendMessage("K");
    EXPECT_EQ(owned->calls, 1);
    // The dead registration no longer counts, although nobody removed it.
    EXPECT_EQ(MessageCenter::ListenerCount("K"), 0u);
    // A new owner at the same address is not mistaken for the dead registration.
    owned->token = std::make_shared<int>(1);
    // Target and method equal those of the dead registration. If that one still took part in the
    // duplicate check, this add would be ignored and the count would stay at 1.
    MessageCenter::AddListener("K", Callback<>(owned.get(), &Owned::OnNone));
    MessageCenter::SendMessage("K");
    EXPECT_EQ(owned->calls, 2);

    // An explicit owner on a lambda.
    auto token = std::make_shared<int>(0);
    int lambdaCalls = 0;
    // A lambda has no target object to ask for a Life, so the owner has to be attached with Under.
    MessageCenter::AddListener("L", Callback<>([&] { ++lambdaCalls; }).Under(TestLife{token}));
    MessageCenter::SendMessage("L");
    token.reset();
    MessageCenter::SendMessage("L");
    EXPECT_EQ(lambdaCalls, 1);
}

TEST_F(MessageCenterTest, ClearDuringSendStopsTheRestOfIt) {
    Probe& a = Make("A");
    Probe& b = Make("B");
    // B is called first and empties the whole bus, so A is not reached, and K2 loses its listener
    // too although that key was not being sent.
    b.action = [] { MessageCenter::Clear(); };
    MessageCenter::AddListener("K", Hears(a));
    MessageCenter::AddListener("K", Hears(b));
    MessageCenter::AddListener("K2", Hears(a));
    MessageCenter::SendMessage("K");
    EXPECT_EQ(journal_, (Journal{"B"}));
    EXPECT_EQ(MessageCenter::ListenerCount("K"), 0u);
    EXPECT_EQ(MessageCenter::ListenerCount("K2"), 0u);
}

TEST_F(MessageCenterTest, TypedKeysTravelAsTheirKeyText) {
    Probe& p = Make("P");
    // The braces work because the typed key fixes the callback's parameter types; a plain text key
    // would give the compiler nothing to deduce them from.
    MessageCenter::AddListener(MessageID::UI_GAME_CHANGE_STEP, {&p, &Probe::OnIntText});
    MessageCenter::SendMessage(MessageID::UI_GAME_CHANGE_STEP, 3, "steps");
    // A plain string with the same text reaches the listener added through the typed key, so both
    // spellings share one list. Here the text is passed as std::string, above as a literal.
    MessageCenter::SendMessage("UI_GAME_CHANGE_STEP", 4, std::string("raw"));
    EXPECT_EQ(journal_, (Journal{"P:3steps", "P:4raw"}));
    MessageCenter::RemoveListener(MessageID::UI_GAME_CHANGE_STEP, {&p, &Probe::OnIntText});
    EXPECT_EQ(MessageCenter::ListenerCount("UI_GAME_CHANGE_STEP"), 0u);

    // The key text need not equal the constant's name. Code that uses plain strings has to use the
    // text, since that is what listeners are filed under.
    EXPECT_EQ(MessageID::UI_INGAMESOURCE_ADD.Key(), "UI_GAME_ADD_SOURCE");
    EXPECT_EQ(MessageID::UI_CHEST_NUM_CHANGE.Key(), "UI_TREASURE_NUM_CHANGE");
    EXPECT_EQ(MessageID::UI_GAME_PLAYER_CHANGE_HP.Key(), "UI_GAME_PLAYER_CHANGE_HP");
}

// Argument types that disagree with a typed key do not compile.
template <class Key, class... A>
concept CanSend = requires(const Key& key, A... args) { MessageCenter::SendMessage(key, args...); };
// A requires expression looks at the declaration of SendMessage, not into its body. The type check
// must therefore be a constraint there; a static_assert inside the function would leave CanSend
// true for bad calls.
static_assert(CanSend<decltype(MessageID::UI_GAME_PLAYER_CHANGE_HP), int>);
static_assert(!CanSend<decltype(MessageID::UI_GAME_PLAYER_CHANGE_HP), std::string>);
static_assert(!CanSend<decltype(MessageID::UI_GAME_PLAYER_CHANGE_HP), int, int>);
static_assert(!CanSend<decltype(MessageID::UI_GAME_PLAYER_CHANGE_HP)>);
// A C string is accepted where the key asks for text, in line with its being delivered as
// std::string.
static_assert(CanSend<decltype(MessageID::UI_GAME_CHANGE_STEP), int, const char*>);
static_assert(CanSend<decltype(MessageID::UI_SOURCE_CHANGE)>);
// The callback is part of the message and has no default: leaving it out, as in the next check, is
// refused.
static_assert(CanSend<decltype(MessageID::UI_INGAMESOURCE_COLLECT), SourceInfo*, engine::Vector3, Callback<>>);
static_assert(!CanSend<decltype(MessageID::UI_INGAMESOURCE_COLLECT), SourceInfo*, engine::Vector3>);

// The same test for the listening side: a callback whose parameter types differ from the key's
// must be refused when it is added, not when a message is sent.
template <class Key, class Cb>
concept CanListen = requires(const Key& key, Cb cb) { MessageCenter::AddListener(key, cb); };
static_assert(CanListen<decltype(MessageID::UI_GAME_SHOW_HINT), Callback<std::string>>);
static_assert(!CanListen<decltype(MessageID::UI_GAME_SHOW_HINT), Callback<int>>);
static_assert(!CanListen<decltype(MessageID::REDPOINT_INN), Callback<bool>>);

}  // namespace
