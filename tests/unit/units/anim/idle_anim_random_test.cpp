/*
 * Checks how a component cycles a piece through random idle animations: how often an entry
 * repeats, which one may follow, and what stopping, destroying, templates and copying do to it.
 * Most tests go through Cycle, which builds a fresh piece, plays it for a given time and returns
 * the names of the plays that completed. Runs then folds that list into streaks, so the counts can
 * be checked without knowing which entry the random generator picked. The base fixture seeds that
 * generator before each test, and the clips used here last 0.5 s, which gives about two plays a
 * second.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/system/Log.h"
#include "units/anim/IdleAnimRandom.h"
#include "units/anim/UnitAnimComponents.h"
#include "AnimFixture.h"

using namespace GameLogic;
using anim_test::AnimSceneTest;

namespace {

class IdleAnimRandomTest : public AnimSceneTest {
protected:
    // A piece with a cycler of these entries, cycling for `seconds`; the idles that completed, in order.
    std::vector<std::string> Cycle(const std::vector<IdleInfo>& infos, float seconds, IdleAnimRandom** out = nullptr) {
        if (last_) scene.Destroy(last_);  // one cycling piece at a time
        // Ends the previous piece's completion listener, so the shared log receives names from the
        // new piece only.
        recorder.Release();
        engine::GameObject* obj = last_ = MakePiece();
        auto* idle = obj->AddComponent<IdleAnimRandom>();
        // The entries and the listener are both in place before PlayIdle, so the first play is
        // already chosen from them and logged.
        idle->_idleInfos = infos;
        completed.clear();
        RecordCompletes(obj->GetComponent<engine::SkeletalAnimation>());
        idle->PlayIdle();
        // With steps of 0.05 s, a 0.5 s idle takes ten frames.
        Run(seconds, 0.05f);
        // The pointer handed out belongs to the scene and lasts only until the next Cycle call
        // destroys its piece.
        if (out) *out = idle;
        return completed;
    }
    // Lengths of the runs of equal names.
    static std::vector<std::pair<std::string, int>> Runs(const std::vector<std::string>& plays) {
        // A new name opens a streak at 0 and the shared increment counts it, so a, a, b gives (a,
        // 2), (b, 1). Neighbouring streaks therefore differ in name by construction, and an empty
        // list gives no streaks.
        std::vector<std::pair<std::string, int>> runs;
        for (const std::string& p : plays) {
            if (runs.empty() || runs.back().first != p) runs.push_back({p, 0});
            ++runs.back().second;
        }
        return runs;
    }
    engine::GameObject* last_ = nullptr;
};

}  // namespace

TEST_F(IdleAnimRandomTest, EachEntryPlaysItsCountThenADifferentEntryFollows) {
    // Counts in [2, 4): an entry plays 2 or 3 times in a row, and the next entry is another one.
    std::map<int, int> lengths;
    // One seed might happen to draw a single count throughout; twenty seeds give both 2 and 3 a
    // fair chance to appear.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        const auto plays = Cycle({{"idle_a", 2, 4}, {"idle_b", 2, 4}, {"idle_c", 2, 4}}, 20.0f);
        // 20 s of 0.5 s idles is about 40 plays. The lower bound leaves some slack and also
        // guarantees a streak for pop_back to remove.
        ASSERT_GE(plays.size(), 30u);
        auto runs = Runs(plays);
        runs.pop_back();  // the run under way when the time ran out
        for (const auto& [name, count] : runs) {
            EXPECT_TRUE(count == 2 || count == 3) << name << " x" << count << " (seed " << seed << ")";
            ++lengths[count];
        }
    }
    EXPECT_GT(lengths[2], 0);
    EXPECT_GT(lengths[3], 0);
    // Reading lengths[2] and lengths[3] above creates those keys if absent, so a size of 2 means
    // that no other length was seen.
    EXPECT_EQ(lengths.size(), 2u);
}

TEST_F(IdleAnimRandomTest, EveryEntryComesRound) {
    std::map<std::string, int> seen;
    // The range [1, 2) leaves 1 as the only count, so the entry changes after each play; 30 s
    // gives about 60 plays, some 20 per entry if evenly spread.
    for (const std::string& p : Cycle({{"idle_a", 1, 2}, {"idle_b", 1, 2}, {"idle_c", 1, 2}}, 30.0f)) ++seen[p];
    EXPECT_EQ(seen.size(), 3u);
    for (const auto& [name, count] : seen) EXPECT_GT(count, 5) << name;
}

TEST_F(IdleAnimRandomTest, EdgeCasesOfTheEntryListAndTheCounts) {
    struct Case {
        const char* what;
        std::vector<IdleInfo> infos;
        std::vector<std::pair<std::string, int>> runs;  // the first runs expected
    };
    // A "?" accepts either name, since the starting entry is random. For the single entry, 10 s
    // holds 20 plays of 0.5 s, which merge into one streak of 20.
    const Case cases[] = {
        // One entry repeats it (there is no other entry to switch to).
        {"single entry", {{"idle_a", 2, 3}}, {{"idle_a", 20}}},
        // A maximum not above the minimum gives the minimum.
        {"empty ranges", {{"idle_a", 3, 3}, {"idle_b", 3, 1}}, {{"?", 3}, {"?", 3}, {"?", 3}}},
        // A count of 0 still plays the entry once when it comes up.
        {"zero counts", {{"idle_a", 0, 0}, {"idle_b", 0, 0}}, {{"?", 1}, {"?", 1}, {"?", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto runs = Runs(Cycle(c.infos, 10.0f));
        // Only the leading streaks are compared, so a last one cut off by the end of the time does
        // no harm: with counts of 3, 20 plays make six full streaks and a remainder of 2.
        ASSERT_GE(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            if (c.runs[i].first != "?") {
                EXPECT_EQ(runs[i].first, c.runs[i].first);
            }
            EXPECT_EQ(runs[i].second, c.runs[i].second) << "run " << i;
        }
    }
    // No entries: "idle" looped, nothing to cycle.
    IdleAnimRandom* idle = nullptr;
    const auto plays = Cycle({}, 2.0f, &idle);
    // A looping entry reports completion on each loop, so the plays form one long streak of the
    // same name.
    EXPECT_EQ(Runs(plays).size(), 1u);
    EXPECT_EQ(plays.front(), "idle");
    EXPECT_TRUE(idle->GetGameObject()->GetComponent<engine::SkeletalAnimation>()->State().GetCurrent(0)->Loop());
}

TEST_F(IdleAnimRandomTest, StopLetsThePlayUnderWayEndAndNothingFollows) {
    IdleAnimRandom* idle = nullptr;
    // 0.2 s stops inside the first play, with at least four more repeats of that entry still to
    // come.
    Cycle({{"idle_a", 5, 6}, {"idle_b", 5, 6}}, 0.2f, &idle);
    auto* anim = idle->GetGameObject()->GetComponent<engine::SkeletalAnimation>();
    engine::TrackEntry* playing = anim->State().GetCurrent(0);
    idle->StopIdle();
    EXPECT_FALSE(idle->IsAutoPlaying());
    Run(2.0f);
    // Entries are compared by pointer, because a repeat of the same idle would carry the same name
    // and go unnoticed.
    EXPECT_EQ(anim->State().GetCurrent(0), playing);
    EXPECT_TRUE(playing->IsComplete());
    idle->PlayIdle();  // goes on where it stopped
    EXPECT_TRUE(idle->IsAutoPlaying());
    EXPECT_NE(anim->State().GetCurrent(0), playing);
}

TEST_F(IdleAnimRandomTest, DestroyedCyclerLeavesNoCallbackBehind) {
    IdleAnimRandom* idle = nullptr;
    Cycle({{"idle_a", 1, 3}, {"idle_b", 1, 3}}, 0.2f, &idle);
    engine::GameObject* obj = idle->GetGameObject();
    // Only the cycler component is destroyed; the piece, its player and the recording listener
    // stay, so the current play can still finish and be logged.
    scene.Destroy(idle);
    completed.clear();
    Run(2.0f);
    EXPECT_EQ(completed.size(), 1u);  // the play under way ends; nothing follows
    EXPECT_EQ(obj->GetComponent<IdleAnimRandom>(), nullptr);
}

TEST_F(IdleAnimRandomTest, TemplatesNameTheCyclerWithItsEntries) {
    // The template below names the component by its type string, so the type has to be registered
    // before instancing.
    RegisterUnitAnimComponents();
    struct Case {
        const char* fields;
        const char* error;  // "" when the template instances
    };
    // The bad entry lists are a single object in place of an array, a missing maximum, a bad
    // second entry, a negative count and a fractional count. The expected text includes the index
    // of the offending entry, so [1] shows that the first one was accepted.
    const Case cases[] = {
        {R"({"_idleInfos": [{"name": "idle_a", "minPlayCount": 2, "maxPlayCount": 4}, {"name": "idle_b", "minPlayCount": 1, "maxPlayCount": 2}]})", ""},
        {R"({"_idleInfos": {"name": "idle_a"}})", "_idleInfos"},
        {R"({"_idleInfos": [{"name": "idle_a", "minPlayCount": 2}]})", "_idleInfos[0]"},
        {R"({"_idleInfos": [{"name": "idle_a", "minPlayCount": 1, "maxPlayCount": 2}, {"name": "", "minPlayCount": 1, "maxPlayCount": 2}]})", "_idleInfos[1]"},
        {R"({"_idleInfos": [{"name": "idle_a", "minPlayCount": -1, "maxPlayCount": 2}]})", "_idleInfos[0]"},
        {R"({"_idleInfos": [{"name": "idle_a", "minPlayCount": 1.5, "maxPlayCount": 2}]})", "_idleInfos[0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        std::string error;
        const std::string json = std::string(R"({"name": "Color1", "components": [
            {"type": "SkeletalAnimation", "fields": {"skeleton": {"animations": {"idle_a": {"duration": 0.5}, "idle_b": {"duration": 0.5}}}}},
            {"type": "IdleAnimRandom", "fields": )") + c.fields + "}]}";
        auto tmpl = engine::ObjectTemplate::Parse("Color1", json, &error);
        // Parsing succeeds for the bad field values too; they are rejected only when the template
        // is instanced.
        ASSERT_TRUE(tmpl) << error;
        engine::LogCapture logs;
        engine::GameObject* obj = engine::TemplateInstantiator::Instantiate(*tmpl, scene, nullptr, false, &error);
        if (*c.error) {
            EXPECT_FALSE(obj);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_NE(error.find("IdleAnimRandom"), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(obj) << error;
        auto* idle = obj->GetComponent<IdleAnimRandom>();
        ASSERT_TRUE(idle);
        ASSERT_EQ(idle->_idleInfos.size(), 2u);
        EXPECT_EQ(idle->_idleInfos[0].name, "idle_a");
        EXPECT_EQ(idle->_idleInfos[0].minPlayCount, 2);
        EXPECT_EQ(idle->_idleInfos[0].maxPlayCount, 4);
        EXPECT_EQ(idle->_idleInfos[1].name, "idle_b");
        idle->PlayIdle();
        EXPECT_TRUE(idle->IsAutoPlaying());
        // Copies of the object carry the entries.
        engine::GameObject* copy = scene.Instantiate(*obj);
        ASSERT_TRUE(copy->GetComponent<IdleAnimRandom>());
        EXPECT_EQ(copy->GetComponent<IdleAnimRandom>()->_idleInfos.size(), 2u);
        // The source is cycling at this point, so the copy takes over the entries but not the
        // running state.
        EXPECT_FALSE(copy->GetComponent<IdleAnimRandom>()->IsAutoPlaying());
    }
    // The registry outlives the test, so the entry is taken out again for the tests that follow.
    engine::ComponentRegistry::Unregister("IdleAnimRandom");
}
