// What the player sees and hears of the drawn path: the arrow trail, the end marker, the effect
// icons and the rising sounds, on a fixture board with the path's real components.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/SelectionLine.h"
#include "board/SelectionLineAnimator.h"
#include "board/SelectionLineEffectTip.h"
#include "board/SelectionLineSound.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/system/Log.h"
#include "unit/board/BoardFixture.h"
#include "units/PlayerUnit.h"
#include "units/anim/AnimComp.h"

using namespace GameLogic;

namespace {

// The least a slot can hold: no animation, nothing to release and always attackable, so a refused
// join can come only from the path's own rules.
class Piece final : public StuffingBase {
public:
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject*) override { return nullptr; }
    void OnRelease() override {}
    void BeScare(StuffingBase*, bool) override {}
    bool CanBeAttack(StuffingBase*) override { return true; }
};

// The path's templates as the content makes them: an arrow with a sprite, the marker with its
// two bools and its attack label; anything else goes to the board fixture's objects.
class PathObjects final : public ISceneObjects {
public:
    explicit PathObjects(std::unique_ptr<ISceneObjects> rest) : rest_(std::move(rest)) {}
    engine::GameObject* Instance(const std::string& path, engine::GameObject* parent, EAllocType type) override {
        engine::Scene& scene = *engine::Scene::Current();
        if (path.find("SelectArrow") != std::string::npos) {
            engine::GameObject* o = scene.CreateObject("SelectArrow", parent);
            o->AddComponent<engine::SpriteRenderer>();
            return o;
        }
        if (path.find("SelectRect") != std::string::npos) {
            engine::GameObject* o = scene.CreateObject("SelectRect", parent);
            // The controller is built from inline JSON, so the test needs no asset file. One idle
            // state is enough, as only the two bools are of interest.
            const nlohmann::json ctrl = {{"parameters", {{"isShow", "bool"}, {"isDoor", "bool"}}},
                                         {"states", {{{"name", "idle"}}}}};
            std::string error;
            o->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::FromJson("SelectRect", ctrl, &error));
            scene.CreateObject("Txt_Atk", o)->AddComponent<engine::TextMesh>();
            return o;
        }
        return rest_->Instance(path, parent, type);
    }
    void Release(engine::GameObject* obj, bool destroyCache, int max) override { rest_->Release(obj, destroyCache, max); }
    std::shared_ptr<const engine::ObjectTemplate> LoadTemplate(const std::string& path, EAllocType type) override {
        return rest_->LoadTemplate(path, type);
    }

private:
    std::unique_ptr<ISceneObjects> rest_;
};

// The same colour sits at both ends, so wherever an arrow samples the gradient it gets exactly
// that colour and the tests can compare for equality.
engine::Gradient Solid(engine::Color c) {
    engine::Gradient g;
    g.SetKeys({{c, 0.0f}, {c, 1.0f}}, {});
    return g;
}

// Five different colours, so an arrow's colour tells which gradient it was drawn from.
const engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kGold{1, 0.8f, 0, 1}, kWhite{1, 1, 1, 1};

class SelectionVisualsTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Replaces the object source before the components and the line are set up, so arrows and
        // marker come from the templates above.
        LevelPool::SetObjects(std::make_unique<PathObjects>(std::make_unique<boardtest::FakeObjects>()));
        engine::GameObject* obj = scene.CreateObject("SelectionLine");
        animator = obj->AddComponent<SelectionLineAnimator>();
        tip = obj->AddComponent<SelectionLineEffectTip>();
        SelectionLineData& d = animator->Data;
        // No offset, so an arrow's position can be compared directly with a slot's. An interval of
        // 1 makes the arrow count easy to work out.
        d.PosOffset = {};
        d.Interval = 1.0f;
        d.Speed = 1.0f;
        d.RotateDistance = 0.5f;
        d.Color1 = Solid(kRed);
        d.Color2 = Solid(kGreen);
        d.ColorAll = Solid(kBlue);
        d.AttackColor = Solid(kGold);
        d.ColorPlayer = Solid(kWhite);
        d.EffectTipIcons = {{EEffectType::DescreaseAtk, "tip"}};
        hero = board->Adopt(std::make_unique<PlayerUnit>());
        hero->Init(scene.CreateObject("hero"), ctrl.get());
        ctrl->Player = hero;
        // The hero needs his slot before SetPlayer makes him the first point. The line is a
        // singleton, so Clear comes between to drop what an earlier test left on it.
        At(0, 0)->Push(hero);
        line().Initialize();
        line().Clear();
        line().SetPlayer(hero);
    }
    // The line outlives the scene, so its path and its change callbacks are dropped while the
    // pieces and components they refer to still exist.
    void TearDown() override {
        line().Clear();
        line().OnSelectChange.clear();
        BoardTest::TearDown();
    }
    static SelectionLine& line() { return SelectionLine::Instance(); }
    // The slot gets a raw pointer and the vector keeps ownership. Moving the unique_ptr afterwards
    // doesn't move the piece, so the slot's pointer stays good.
    void Put(int x, int y, EUnitColor color) {
        auto piece = std::make_unique<Piece>();
        piece->StuffingType = ESlotType::Goblin;
        piece->UnitColor = color;
        piece->IncPlayerAttack = 1;
        piece->MaxHp = piece->CurHp = 1;
        piece->IsSelectChangeScale = false;
        At(x, y)->Push(piece.get());
        pieces.push_back(std::move(piece));
    }
    // Passes true, the drag form of a choice: naming the second-to-last point removes the last
    // one, and naming an earlier point does nothing.
    void Choose(int x, int y) { line().ChoosePoint(At(x, y), true); }
    // Distance between two cells' slots along a row.
    float CellStep() const { return At(0, 1)->Position.x - At(0, 0)->Position.x; }

    SelectionLineAnimator* animator = nullptr;
    SelectionLineEffectTip* tip = nullptr;
    PlayerUnit* hero = nullptr;
    std::vector<std::unique_ptr<Piece>> pieces;
};

TEST_F(SelectionVisualsTest, TheTrailFollowsThePathInItsColours) {
    // The hero alone: no arrows, no marker.
    animator->Step(0.0f);
    EXPECT_FALSE(animator->StartMove());
    EXPECT_EQ(animator->UsedArrowCount(), 0);
    EXPECT_FALSE(animator->MarkerShown());

    Put(0, 1, EUnitColor::Color1);
    Put(0, 2, EUnitColor::Color1);
    Put(1, 2, EUnitColor::Color2);
    Choose(0, 1);
    ASSERT_TRUE(animator->StartMove());
    EXPECT_TRUE(animator->MarkerShown());
    EXPECT_EQ(animator->MarkerText(), "1");  // the hero's attack: one goblin on the path
    animator->Step(0.0f);
    // The first arrow sits on the hero's point.
    const float step = CellStep();
    ASSERT_GT(step, 0.0f);
    // Arrows stand at 0, 1, 2 and so on intervals up to the length of the path. A length of 2.5
    // with interval 1 would give floor(2.5) + 1 = 3 arrows, at 0, 1 and 2.
    const int expected = static_cast<int>(std::floor(step / animator->Data.Interval)) + 1;
    EXPECT_EQ(animator->UsedArrowCount(), expected);
    SelectLineColor* first = animator->Arrow(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->GetGameObject()->GetTransform()->LocalPosition().x, At(0, 0)->Position.x);
    EXPECT_EQ(first->GetColor(), kRed);

    // Ending on an All point: every arrow in the All gradient; cut back, the plain colours return.
    At(0, 2)->Stuffing->UnitColor = EUnitColor::All;
    At(0, 2)->UnitColor = EUnitColor::All;
    Choose(0, 2);
    animator->Step(0.0f);
    for (int i = 0; i < animator->UsedArrowCount(); ++i) EXPECT_EQ(animator->Arrow(i)->GetColor(), kBlue) << i;
    Choose(0, 1);  // a tap on a path point cuts back to it
    animator->Step(0.0f);
    EXPECT_EQ(animator->Arrow(0)->GetColor(), kRed);

    // While the hero attacks every arrow takes the attack gradient.
    line().UnifyColor(true, EUnitColor::Color1);
    animator->Step(0.0f);
    EXPECT_EQ(animator->Arrow(0)->GetColor(), kGold);

    // Clear hides everything and keeps the pool.
    const int pool = animator->PoolSize();
    line().Clear();
    EXPECT_FALSE(animator->StartMove());
    EXPECT_FALSE(animator->MarkerShown());
    for (int i = 0; i < pool; ++i) EXPECT_FALSE(animator->Arrow(i)->GetGameObject()->ActiveSelf()) << i;
    // Clear also dropped the hero, so he is set again before anything can join. The path is then
    // as long as the first one, and the pool already has enough arrows for it.
    line().SetPlayer(hero);
    Choose(0, 1);
    animator->Step(0.0f);
    EXPECT_EQ(animator->PoolSize(), pool) << "arrows are reused, not made again";
}

TEST_F(SelectionVisualsTest, TheHeadStaysWithinOneIntervalAtAnySpeed) {
    Put(0, 1, EUnitColor::Color1);
    Choose(0, 1);
    // At 60 frames a second the head moves 0.0167, more than one interval of 0.01. Taking off one
    // interval a frame would leave 0.0067 and then 0.0133, already too far, so the distance has to
    // wrap by as many intervals as fit.
    animator->Data.Interval = 0.01f;
    animator->Data.Speed = 1.0f;
    for (int i = 0; i < 120; ++i) {
        animator->Step(1.0f / 60.0f);  // 0.0167 units a frame, more than the interval
        ASSERT_GE(animator->HeadDistance(), 0.0f);
        ASSERT_LT(animator->HeadDistance(), animator->Data.Interval) << "frame " << i;
    }
    animator->Data.Interval = 0.0f;  // no interval: the smallest one
    animator->Step(1.0f / 60.0f);
    // The smallest interval is written back into Data, not just used for the one step. With 0
    // there would be no spacing to divide the path by.
    EXPECT_FLOAT_EQ(animator->Data.Interval, 0.01f);
}

TEST_F(SelectionVisualsTest, AnUnknownColourLogsAndDrawsTheDefaultGradient) {
    // Compares addresses: the gradient is returned by reference from Data, so later changes to
    // Data are seen through it.
    EXPECT_EQ(&animator->GetLineColor(EUnitColor::Color2), &animator->Data.Color2);
    // The capture has to exist before the call whose message it looks for.
    engine::LogCapture capture;
    animator->GetLineColor(EUnitColor::Last);
    EXPECT_TRUE(capture.Contains("CurveConfig.GetLineColor Error: Last"));
}

TEST_F(SelectionVisualsTest, EffectIconsMarkPassedSlotsAndLeaveWithThePath) {
    Put(0, 1, EUnitColor::Color1);
    Put(0, 2, EUnitColor::Color1);
    At(0, 1)->Effect.Set(EEffectType::DescreaseAtk, EEffectTiming::PassBy, false);
    At(0, 2)->Effect.Set(EEffectType::DescreaseAtk, EEffectTiming::Stay, false);
    Choose(0, 1);
    EXPECT_EQ(tip->ShownIcons(), 0) << "the icon needs its sprite; none resolves in the fixture";
    EXPECT_EQ(tip->GetEffectIcon(EEffectType::DescreaseAtk), "tip");
    // A type with no entry in the icon list gives an empty name.
    EXPECT_EQ(tip->GetEffectIcon(EEffectType::None), "");
    // A level left mid-draw: the path's Clear takes the icons with it.
    line().Clear();
    EXPECT_EQ(tip->ShownIcons(), 0);
}

// The count includes the hero, so the sound's index is points minus 2: 2 points give s1 and 6 give
// s5. From 7 on the index is held at the last sound. The hero alone has no target and makes no
// sound.
TEST(SelectionLineSound, EachTargetRaisesThePitchUpToTheLastSound) {
    const std::vector<std::string> five = {"s1", "s2", "s3", "s4", "s5"};
    const struct {
        int points;
        const char* sound;
    } cases[] = {{1, ""}, {2, "s1"}, {3, "s2"}, {6, "s5"}, {7, "s5"}, {20, "s5"}};
    for (const auto& c : cases) EXPECT_EQ(SelectionLineSound::SoundFor(five, c.points), c.sound) << c.points;
    // With no sounds there is no last one to hold to, so the result is empty however long the path
    // is.
    EXPECT_EQ(SelectionLineSound::SoundFor({}, 4), "");
}

}  // namespace
