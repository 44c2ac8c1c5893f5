// Debris bursts on a stepped clock: which row a hit direction takes, the cone, the fragments'
// bounces and their end, and the hit pool's return owned by the burst that armed it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "board/HitEffectPiece.h"
#include "board/HitEffectSimulator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"

using namespace GameLogic;

namespace {

// Fixture whose one scene holds the objects each test builds, so a test may make several
// simulators side by side. Fragments advance through Step alone here; the scene is not ticked.
class HitDebris : public ::testing::Test {
protected:
    // Builds a root object with the simulator and a child that serves as its template fragment.
    // The 3 s LifeTime and the wide Border are the base setup; a test that needs an early landing
    // raises yMin after this returns.
    HitEffectSimulator* Make(int pieces, EFadeType fade = EFadeType::Fade) {
        engine::GameObject* root = scene.CreateObject("Debris");
        engine::GameObject* p = scene.CreateObject("Piece", root);
        p->AddComponent<engine::SpriteRenderer>();
        auto* piece = p->AddComponent<HitEffectPiece>();
        piece->DisappearType = fade;
        piece->LifeTime = 3.0f;
        auto* sim = root->AddComponent<HitEffectSimulator>();
        sim->OriginalItem = piece;
        sim->PieceCount = pieces;
        sim->Border = {-100, -100, 100, 100};
        return sim;
    }
    // Moves each fragment by fixed frames of 1/60 s, so results do not depend on real time.
    // Handles that no longer resolve to a fragment are skipped.
    static void Step(HitEffectSimulator* sim, int frames) {
        for (int i = 0; i < frames; ++i)
            for (const auto& p : sim->Pieces())
                if (HitEffectPiece* piece = p.Get()) piece->Step(1.0f / 60.0f);
    }
    engine::Scene scene;
};

TEST_F(HitDebris, EachDirectionTakesTheRowOfItsSigns) {
    HitEffectSimulator* sim = Make(1);
    // Signs decide the row, not lengths: the sign of x gives the velocity's x, y above zero gives
    // Up and otherwise Down, with (0, 0) alone giving Near. The velocity's y is 1 throughout, so
    // {-1, -9} starts up-left as (-1, 1) yet lands Down.
    const struct {
        engine::Vector2 dir;
        engine::Vector2 velocity;
        ELandArea land;
    } cases[] = {
        {{-3, 0}, {-1, 1}, ELandArea::Down}, {{-2, 5}, {-1, 1}, ELandArea::Up},   {{0, 0.5f}, {0, 1}, ELandArea::Up},
        {{1, 1}, {1, 1}, ELandArea::Up},     {{1, 0}, {1, 1}, ELandArea::Down},   {{4, -1}, {1, 1}, ELandArea::Down},
        {{0, -1}, {0, 1}, ELandArea::Down},  {{-1, -9}, {-1, 1}, ELandArea::Down}, {{0, 0}, {0, 1}, ELandArea::Near},
    };
    for (const auto& c : cases) {
        const HitDirInfo* row = sim->RowFor(c.dir);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->VelocityDir, c.velocity) << c.dir.x << "," << c.dir.y;
        EXPECT_EQ(row->LandArea, c.land) << c.dir.x << "," << c.dir.y;
    }
}

TEST_F(HitDebris, AHitFromTheRightFliesUpRightWithinTheCone) {
    HitEffectSimulator* sim = Make(20);  // more fragments than cone directions
    sim->ShowHitEffect({1, 0});
    const auto& cone = sim->ConeDirections();
    ASSERT_FALSE(cone.empty());
    // The row for (1, 0) has velocity (1, 1), whose unit vector has both components at about
    // 0.707.
    const float c45 = std::sqrt(0.5f);
    // For unit vectors the squared distance is 2 - 2cos(angle). At 45 degrees that is about 0.586,
    // so the limit of 0.6 admits the edge (1, 0) and little beyond it.
    for (const engine::Vector2& d : cone) EXPECT_LT((d.x - c45) * (d.x - c45) + (d.y - c45) * (d.y - c45), 0.6f);
    // Fewer directions than fragments is what forces the repeats checked at the end.
    EXPECT_LT(cone.size(), 20u);
    std::set<std::pair<float, float>> dirs;
    for (const auto& p : sim->Pieces()) {
        const engine::Vector3 v = p->Velocity();
        EXPECT_GT(v.x, 0.0f);
        EXPECT_GE(v.y, -1e-5f);  // the cone's edge is (1, 0), about 45 degrees off
        const float len = std::sqrt(v.x * v.x + v.y * v.y);
        // Dividing by the length takes speed out of the comparison, and rounding to thousandths
        // lets float noise fall into one entry.
        dirs.insert({std::round(v.x / len * 1000), std::round(v.y / len * 1000)});
        EXPECT_EQ(p->MoveState(), EMoveState::Fly);
    }
    EXPECT_EQ(sim->Pieces().size(), 20u);
    EXPECT_EQ(dirs.size(), cone.size()) << "directions repeat once the cone is used up";
}

TEST_F(HitDebris, JumpsBounceThenTheFragmentFadesOrWaitsForItsLife) {
    struct Case {
        int jumps;
        EFadeType fade;
        int landings;
    } cases[] = {{1, EFadeType::Fade, 1}, {3, EFadeType::Fade, 3}, {1, EFadeType::Scale, 1}};
    for (const Case& c : cases) {
        HitEffectSimulator* sim = Make(1, c.fade);
        // Equal ends pin the jump count, so the expected number of landings is exact.
        sim->JumpCountRange = {static_cast<float>(c.jumps), static_cast<float>(c.jumps)};  // y <= x gives x
        sim->ShowHitEffect({0, -1});  // falls: lands below its start
        HitEffectPiece* piece = sim->Pieces().front().Get();
        Step(sim, 600);  // 10 s
        EXPECT_EQ(piece->Landings(), c.landings) << c.jumps;
        EXPECT_EQ(piece->MoveState(), EMoveState::Complete) << c.jumps;
        // By 10 s the 3 s life is long over, so the first run cannot show the wait. The second run
        // stops at 150 frames, 2.5 s, after the landing but before the life ends.
        if (c.fade == EFadeType::Scale) {
            HitEffectSimulator* again = Make(1, c.fade);
            again->JumpCountRange = {1, 1};
            again->Border.yMin = -1.0f;  // lands soon
            again->ShowHitEffect({0, -1});
            HitEffectPiece* p = again->Pieces().front().Get();
            Step(again, 150);  // landed (within 1.5 s) before its 3 s life
            EXPECT_EQ(p->MoveState(), EMoveState::Disappear) << "a shrinking fragment stays until its life is over";
        }
    }
}

TEST_F(HitDebris, ATableWithoutTheDirectionLogsAndShowsNothing) {
    HitEffectSimulator* sim = Make(3);
    sim->HitDirInfos.resize(1);  // only (-1, 0)
    engine::LogCapture log;
    sim->ShowHitEffect({1, 1});
    EXPECT_TRUE(log.Contains("Error :"));
    // Fragments may exist after the failed lookup, but none may be in motion.
    for (const auto& p : sim->Pieces()) EXPECT_EQ(p->MoveState(), EMoveState::Complete);
}

TEST_F(HitDebris, ALaterBurstOwnsTheReturnOfItsObject) {
    HitEffectSimulator* sim = Make(1);
    sim->ShowHitEffect({0, 0});
    // Held by value across the next burst, so it still refers to the first burst's life once the
    // simulator has moved on to a new one.
    const engine::LifetimeRef first = sim->ShowLife();
    EXPECT_TRUE(first.Alive());
    sim->ShowHitEffect({0, 0});  // the object handed out again for a new hit
    EXPECT_FALSE(first.Alive()) << "the earlier burst's return no longer runs";
    EXPECT_TRUE(sim->ShowLife().Alive());
}

}  // namespace
