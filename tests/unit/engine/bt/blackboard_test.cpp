// The blackboard: typed values by key, objects held as handles.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/bt/Blackboard.h"
#include "engine/system/Log.h"

using namespace engine;
using engine::bt::Blackboard;
using engine::bt::Clock;

namespace {
struct Angry {
    virtual ~Angry() = default;
    virtual void SetAngry(bool) = 0;
};
struct Piece : Tracked, Angry {
    void SetAngry(bool on) override { angry = on; }
    bool angry = false;
};
struct OtherPiece : Tracked {};
}  // namespace

TEST(BtBlackboard, ValuesReadBackOnlyAsTheirOwnType) {
    LogCapture log;
    Clock clock;
    Blackboard bb(clock);
    bb.Set("count", 3);
    bb.Set("flag", true);
    bb.Set("text", "妖精");
    bb.Set("ratio", 0.5f);
    EXPECT_EQ(bb.Get<int>("count"), 3);
    EXPECT_EQ(bb.Get<bool>("flag"), true);
    EXPECT_EQ(bb.Get<std::string>("text"), "妖精");
    EXPECT_EQ(bb.Get<float>("ratio"), 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    EXPECT_FALSE(bb.Get<int>("missing").has_value());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);  // absent is no fault

    EXPECT_FALSE(bb.Get<bool>("count").has_value());  // wrong type: absent, one error per read
    EXPECT_EQ(log.Count(LogLevel::Error, "\"count\""), 1);
    EXPECT_EQ(bb.Get<Piece*>("count"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"count\""), 2);

    bb.Set("count", 4);  // set again: replaced
    EXPECT_EQ(bb.Get<int>("count"), 4);
    bb.Set("count", std::string("four"));  // and the type may change with it
    EXPECT_EQ(bb.Get<std::string>("count"), "four");
    {
        std::string owner = "借来的文字";
        bb.Set("view", std::string_view(owner));  // kept as its own copy
    }
    EXPECT_EQ(bb.Get<std::string>("view"), "借来的文字");
}

TEST(BtBlackboard, ObjectsAreHandlesAbsentOnceGone) {
    LogCapture log;
    Clock clock;
    Blackboard bb(clock);
    auto piece = std::make_unique<Piece>();
    bb.Set("SelfStuff", piece.get());
    EXPECT_EQ(bb.Get<Piece*>("SelfStuff"), piece.get());
    // The same object read as an interface it implements.
    Angry* angry = bb.Get<Angry*>("SelfStuff");
    ASSERT_NE(angry, nullptr);
    angry->SetAngry(true);
    EXPECT_TRUE(piece->angry);
    // Another object type: absent, with an error.
    EXPECT_EQ(bb.Get<OtherPiece*>("SelfStuff"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"SelfStuff\""), 1);
    // A value read of a handle: absent, with an error.
    EXPECT_FALSE(bb.Get<int>("SelfStuff").has_value());
    EXPECT_EQ(log.Count(LogLevel::Error, "\"SelfStuff\""), 2);

    piece.reset();
    EXPECT_EQ(bb.Get<Piece*>("SelfStuff"), nullptr);  // gone: absent, no error
    EXPECT_EQ(bb.Get<Angry*>("SelfStuff"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    auto hero = std::make_unique<Piece>();
    bb.Set("TargetStuff", Ref<Piece>(hero.get()));
    EXPECT_EQ(bb.Get<Piece*>("TargetStuff"), hero.get());
    bb.Set("TargetStuff", nullptr);
    EXPECT_EQ(bb.Get<Piece*>("TargetStuff"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(BtBlackboard, KnowsItsClockUntilTheClockIsGone) {
    auto clock = std::make_unique<Clock>();
    Blackboard bb(*clock);
    EXPECT_EQ(bb.GetClock(), clock.get());
    clock.reset();
    EXPECT_EQ(bb.GetClock(), nullptr);
}
