/*
 * Casts rays from screen pixels through a camera into a scene and checks which 2D colliders are
 * reported, in what order and at what distance. The fixture sets the screen and camera so that
 * pixel positions map to round world units, and Box adds colliders at chosen depths and layers.
 * RaycastFromScreen fills a fixed buffer, returns the number of hits and filters by a layer mask.
 * Hit records can be tested for whether they still refer to a collider.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

// Each test gets a new scene, but screen size and layer names are static and have to be reset
// afterwards; one test renames layer 9.
class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(540, 960);
        GameObject* camGo = scene.CreateObject("BoardCamera");
        cam = camGo->AddComponent<Camera>();
        cam->SetOrthographicSize(4.8f);  // 100 pixels per world unit
        camGo->GetTransform()->SetPosition({0, 0, -10});
        level = LayerMask::NameToLayer("Level");
    }
    void TearDown() override {
        Screen::Reset();
        LayerMask::Reset();
    }
    GameObject* Box(const char* name, Vector3 at, int layer, Vector2 size = {1, 1}) {
        GameObject* go = scene.CreateObject(name);
        go->GetTransform()->SetPosition(at);
        go->SetLayer(layer);
        go->AddComponent<BoxCollider2D>()->size = size;
        return go;
    }
    Scene scene;
    Camera* cam = nullptr;
    int level = -1;
};

}  // namespace

TEST_F(Physics2DTest, LayerNamesAndMasks) {
    EXPECT_EQ(level, 8);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // An unknown name adds no bit; shifting by its index of -1 would be undefined. Level is bit 8
    // and Default bit 0.
    EXPECT_EQ(LayerMask::GetMask({"Level", "Nope", "Default"}), (1 << 8) | 1);
    EXPECT_TRUE(LayerMask::SetLayerName(9, "Effects"));
    // Layers are bits of a 32-bit mask, so 31 is the last valid index.
    EXPECT_FALSE(LayerMask::SetLayerName(32, "x"));
    EXPECT_EQ(LayerMask::LayerToName(9), "Effects");
}

TEST_F(Physics2DTest, ScreenRayFindsCollidersOnTheLayerNearestFirst) {
    GameObject* slot = Box("Slot", {1, 1, 0}, level);
    // The piece is nearer to the camera than the slot and was created after it, so the order of
    // hits shows sorting by depth.
    GameObject* piece = Box("Piece", {1, 1, -1}, level, {0.5f, 0.5f});
    Box("Decor", {1, 1, -2}, 0);                                 // another layer
    Box("Behind", {1, 1, -20}, level);                           // behind the camera
    scene.CreateObject("Round")->AddComponent<CircleCollider2D>();  // default layer at the origin

    std::array<RaycastHit2D, Physics2D::kDefaultMaxHits> hits;
    const int mask = LayerMask::GetMask({"Level"});
    // (1, 1) in the world is 100 px right of and above the screen centre.
    int n = Physics2D::RaycastFromScreen(*cam, {370, 580}, hits, mask);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(hits[0].collider->GetGameObject(), piece);
    EXPECT_EQ(hits[1].collider->GetGameObject(), slot);
    // The distance runs along z from the camera at -10 to the piece at -1.
    EXPECT_FLOAT_EQ(hits[0].distance, 9);
    EXPECT_NEAR(hits[0].point.x, 1, 1e-4);
    EXPECT_FALSE(hits[2]);

    // Inside the slot but outside the smaller piece.
    n = Physics2D::RaycastFromScreen(*cam, {410, 580}, hits, mask);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(hits[0].collider->GetGameObject(), slot);
    EXPECT_FALSE(hits[1]);  // earlier records are cleared

    // A deactivated or disabled collider is not hit; a destroyed one leaves no dangling record.
    piece->SetActive(false);
    EXPECT_EQ(Physics2D::RaycastFromScreen(*cam, {370, 580}, hits, mask), 1);
    scene.Destroy(slot);
    scene.FlushDestroyed();
    // The first record still held the slot from the previous cast. It turns empty once the
    // destruction has been flushed.
    EXPECT_FALSE(hits[0]);
    EXPECT_EQ(Physics2D::RaycastFromScreen(*cam, {370, 580}, hits, mask), 0);
    EXPECT_EQ(Physics2D::RaycastFromScreen(*cam, {270, 480}, hits, LayerMask::kAll), 1);  // the circle
}

TEST_F(Physics2DTest, AtMostTheBufferIsFilledAndShapesFollowTheirTransforms) {
    for (int i = 0; i < 12; ++i) Box("Stack", {0, 0, static_cast<float>(i)}, level);
    std::array<RaycastHit2D, Physics2D::kDefaultMaxHits> hits;
    // Twelve boxes lie under the pixel, but the count stops at the buffer's eight places.
    EXPECT_EQ(Physics2D::RaycastFromScreen(*cam, {270, 480}, hits, LayerMask::GetMask({"Level"})), 8);
    // The eighth nearest box is at z 7, which is 17 from the camera at -10.
    EXPECT_FLOAT_EQ(hits[7].distance, 17);  // the nearest eight, in order

    GameObject* rotated = Box("Rotated", {3, 0, 0}, 0, {2, 0.2f});
    rotated->GetTransform()->SetRotationZ(90);
    // Turned by 90 degrees, the 2 by 0.2 box reaches 1 up and down but 0.1 sideways.
    EXPECT_TRUE(rotated->GetComponent<BoxCollider2D>()->OverlapPoint({3, 0.9f}));
    EXPECT_FALSE(rotated->GetComponent<BoxCollider2D>()->OverlapPoint({3.9f, 0}));
    GameObject* circle = scene.CreateObject("Circle");
    circle->GetTransform()->SetPosition({-3, 0, 0});
    circle->GetTransform()->SetLocalScale({2, 1, 1});
    auto* cc = circle->AddComponent<CircleCollider2D>();
    cc->offset = {0.5f, 0};
    // The centre moves by 0.5 * 2 to x -2, and the radius is 0.5 * 2 = 1, so 0.95 is inside and
    // 1.05 outside.
    EXPECT_TRUE(cc->OverlapPoint({-3 + 1 + 0.95f, 0}));  // offset scaled, radius by the larger scale
    EXPECT_FALSE(cc->OverlapPoint({-3 + 1 + 1.05f, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({-1.5f, 0}), cc);
}
