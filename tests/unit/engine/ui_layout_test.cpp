/*
 * Checks the arithmetic behind UI placement: rectangles derived from anchors, pivots and size
 * deltas, canvas scale factors, conversions between screen and canvas points, fitted sizes and
 * copied trees. Most tests build a few rectangles in the fixture's scene, change one input and
 * compare the result with numbers worked out by hand. Rectangle changes are read back directly,
 * while canvases need an update pass and fitters a forced rebuild before their sizes are read. The
 * screen size is global state, set before each test and reset after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;

namespace {

class UiLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(540, 960); }
    void TearDown() override { Screen::Reset(); }

    // Without a parent the object is created at the top of the scene. Tests lean on the defaults
    // of a new rectangle: a centre pivot, and a width of 100 in the fitter test.
    RectTransform* MakeRect(const char* name, GameObject* parent = nullptr) {
        GameObject* go = scene.CreateObject(name, parent);
        return go->AddComponent<RectTransform>();
    }
    Scene scene;
};

// The label is printed on failure, which tells apart table rows and repeated checks in one test.
// The tolerance of 0.01 absorbs float rounding.
void ExpectVec(Vector2 got, Vector2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-2) << what;
    EXPECT_NEAR(got.y, want.y, 1e-2) << what;
}

}  // namespace

// Parent: 400 x 300 with its pivot at the centre, so its rectangle is (-200, -150)..(200, 150).
TEST_F(UiLayoutTest, AnchorsPivotsAndSizesTable) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector2 wantSize, wantLocal;
    };
    // The size is the anchor span times the parent size, plus the size delta. The local position
    // is the point at the pivot's fraction between the anchors, plus the anchored position. For
    // "stretch width at top" that gives a width of 400 - 20 = 380, a height of 0 + 60 and a y of
    // 150 - 10 = 140.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {100, 50}, {10, 20}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {80, 40}, {80, 40}, {-195, 145}},
        {"bottom right, centre pivot", {1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {20, 20}, {20, 20}, {200, -150}},
        {"stretch all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 300}, {0, 0}},
        {"stretch, size delta (0, -90)", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -90}, {400, 210}, {0, 0}},
        {"stretch, top pivot", {0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, -90}, {400, 210}, {0, 150}},
        {"stretch width at top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 60}, {380, 60}, {0, 140}},
        {"left column", {0, 0}, {0.25f, 1}, {0, 0}, {0, 0}, {0, 0}, {100, 300}, {-200, -150}},
    };
    RectTransform* parent = MakeRect("Parent");
    parent->SetSizeDelta({400, 300});
    for (const Case& c : cases) {
        // The boxes pile up under one parent, which is harmless to the numbers because each box is
        // laid out against the parent and not its siblings.
        RectTransform* r = MakeRect(c.name, parent->GetGameObject());
        r->SetLayout(c.anchorMin, c.anchorMax, c.anchoredPosition, c.sizeDelta, c.pivot);
        ExpectVec(r->GetRect().GetSize(), c.wantSize, c.name);
        ExpectVec(r->LocalPosition().XY(), c.wantLocal, c.name);
        ExpectVec(r->AnchoredPosition(), c.anchoredPosition, c.name);
        // A rectangle is expressed relative to its own pivot: 80 x 40 with pivot (0, 1) starts at
        // (0, -40).
        ExpectVec(r->GetRect().Position(), {-c.pivot.x * c.wantSize.x, -c.pivot.y * c.wantSize.y}, c.name);
    }
}

// The anchored position is the input that survives a parent resize; the local position is derived
// from it again.
TEST_F(UiLayoutTest, ParentResizeKeepsAnchoredPositionsOfTheSubtree) {
    RectTransform* parent = MakeRect("Content");
    parent->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1080, 1920}, {0.5f, 0.5f});
    RectTransform* top = MakeRect("Top", parent->GetGameObject());
    top->SetLayout({0.5f, 1}, {0.5f, 1}, {0, -50}, {200, 100}, {0.5f, 0.5f});
    RectTransform* inner = MakeRect("Inner", top->GetGameObject());
    // Anchors at opposite corners with a zero size delta make this one exactly as large as its
    // parent, so it shows whether a change reaches the grandchild.
    inner->SetLayout({0, 0}, {1, 1}, {}, {0, 0}, {0.5f, 0.5f});

    parent->SetSizeDelta({1080, 1830});
    // The parent's top edge is now at 1830 / 2 = 915, and the anchor sits on that edge.
    EXPECT_FLOAT_EQ(top->LocalPosition().y, 915 - 50);
    ExpectVec(top->AnchoredPosition(), {0, -50}, "kept");
    ExpectVec(inner->GetRect().GetSize(), {200, 100}, "inner");
    // Growing the stretched child's parent grows the child.
    top->SetSizeDelta({300, 100});
    EXPECT_FLOAT_EQ(inner->Width(), 300);
}

// Local and anchored positions describe the same place, so writing one has to update the other.
// Reparenting then keeps either the anchored position or the world position, depending on the
// flag.
TEST_F(UiLayoutTest, DirectLocalWritesAndReparentingKeepAnchoredPlacement) {
    RectTransform* a = MakeRect("A");
    a->SetSizeDelta({400, 400});
    RectTransform* b = MakeRect("B");
    b->SetLayout({0, 0}, {0, 0}, {}, {200, 200}, {0.5f, 0.5f});  // 200 x 200, its corner at the origin
    RectTransform* child = MakeRect("Row", a->GetGameObject());
    child->SetLayout({0, 1}, {0, 1}, {10, -10}, {50, 50}, {0, 1});
    // The anchor is the parent's top-left corner at (-200, 200), and 10 to the right of it is
    // -190.
    EXPECT_FLOAT_EQ(child->LocalPosition().x, -190);

    // A tween writing the local position moves the anchored position with it.
    child->SetLocalPosition({-150, 200, 0});
    // Measured from the corner at (-200, 200), the local point (-150, 200) is 50 to the right and
    // 0 down.
    ExpectVec(child->AnchoredPosition(), {50, 0}, "after local write");

    // Reparenting without keeping the world place keeps the anchored position.
    child->SetParent(b, false);
    // Sync runs after the parent change and before the placement is read.
    child->Sync();
    ExpectVec(child->AnchoredPosition(), {50, 0}, "kept across parents");
    // The new parent is 200 x 200, so its top-left corner is (-100, 100), and adding (50, 0) gives
    // (-50, 100).
    ExpectVec(child->LocalPosition().XY(), {-50, 100}, "new local");

    // Keeping the world place keeps the world position instead.
    a->SetLocalPosition({30, 40, 0});
    // Read while the row is still under the other parent, so moving the first one has not shifted
    // it. That move also makes the row's local position under its next parent differ from its
    // world position.
    const Vector3 world = child->Position();
    child->SetParent(a, true);
    child->Sync();
    EXPECT_NEAR(child->Position().x, world.x, 1e-3);
    EXPECT_NEAR(child->Position().y, world.y, 1e-3);
}

TEST_F(UiLayoutTest, CanvasScalerTable) {
    struct Case {
        float w, h;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float want;
    };
    using M = CanvasScaler::ScreenMatchMode;
    // The reference size is 1080 x 1920, so 540 x 1200 has a width ratio of 0.5 and a height ratio
    // of 0.625. A match of 0.5 gives their geometric mean, about 0.559, not the plain average
    // 0.5625. Expand takes the smaller ratio and Shrink the larger: 2160 x 1920 has ratios 2 and
    // 1, so Expand gives 1.
    const Case cases[] = {
        {1080, 1920, M::MatchWidthOrHeight, 0, 1},
        {540, 960, M::MatchWidthOrHeight, 0, 0.5f},
        {540, 1200, M::MatchWidthOrHeight, 0, 0.5f},     // tall phone, width decides
        {540, 1200, M::MatchWidthOrHeight, 1, 0.625f},   // height decides
        {540, 1200, M::MatchWidthOrHeight, 0.5f, std::sqrt(0.5f * 0.625f)},
        {540, 1200, M::Expand, 0, 0.5f},
        {540, 1200, M::Shrink, 0, 0.625f},
        {2160, 1920, M::Expand, 0, 1},
    };
    // The scaler is attached to no object; the factor comes from its fields and the size passed
    // in.
    CanvasScaler scaler;
    for (const Case& c : cases) {
        scaler.screenMatchMode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.w, c.h), c.want, 1e-5) << c.w << "x" << c.h;
    }
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2;
    // In this mode the screen size plays no part, so even 10 x 10 returns the set factor.
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor(10, 10), 2);
}

TEST_F(UiLayoutTest, CameraCanvasCoversTheScreenInReferenceUnits) {
    Screen::SetSize(540, 1200);
    GameObject* camGo = scene.CreateObject("UICamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographicSize(6);
    // The camera stands away from the origin, so the screen conversions below only come out right
    // if its position is taken into account.
    camGo->GetTransform()->SetPosition({1000, 0, -100});

    GameObject* root = scene.CreateObject("UIRoot");
    RectTransform* canvasRect = MakeRect("BottomCanvas", root);
    auto* canvas = canvasRect->GetGameObject()->AddComponent<Canvas>();
    canvasRect->GetGameObject()->AddComponent<CanvasScaler>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    RectTransform* content = MakeRect("Content", canvasRect->GetGameObject());
    content->SetLayout({0, 0}, {1, 1}, {}, {0, 0}, {0.5f, 0.5f});
    // The pass gives the canvas rectangle its size; the stretched content takes its own size from
    // that.
    Canvas::UpdateCanvases(scene);

    // 540 px wide at a factor of 0.5: 1080 reference units across, 2400 up.
    ExpectVec(canvasRect->GetRect().GetSize(), {1080, 2400}, "canvas size");
    EXPECT_FLOAT_EQ(content->Height(), 2400);
    // Corner 0 is the bottom left and corner 2 the top right, as the next two checks use them.
    const auto corners = content->GetWorldCorners();
    ExpectVec(RectTransformUtility::WorldToScreenPoint(cam, corners[0]), {0, 0}, "bottom left");
    ExpectVec(RectTransformUtility::WorldToScreenPoint(cam, corners[2]), {540, 1200}, "top right");

    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(content, {270, 900}, cam, &local));
    // The point is 300 pixels above the screen centre (270, 600), and at a factor of 0.5 that is
    // 600 canvas units.
    ExpectVec(local, {0, 600}, "screen to local");
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(content, {1, 1}, cam));
    // One pixel left of the screen edge is already outside, because the content ends exactly
    // there.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(content, {-1, 1}, cam));
    ExpectVec(*RectTransformUtility::ScreenCenterOf(*content->GetGameObject()), {270, 600}, "centre");

    // A tall screen's content gets 90 units shorter; the canvas follows a resize.
    content->SetSizeDelta({0, -90});
    EXPECT_FLOAT_EQ(content->Height(), 2310);
    Screen::SetSize(1080, 1920);
    // A second pass is needed after the screen size changes; it brings the factor to 1080 / 1080 =
    // 1.
    Canvas::UpdateCanvases(scene);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);
    EXPECT_FLOAT_EQ(content->Height(), 1920 - 90);
}

// The canvas keeps its default render mode and has no camera, which is why a null camera is passed
// to the hit check.
TEST_F(UiLayoutTest, OverlayCanvasWorldUnitsArePixels) {
    RectTransform* canvasRect = MakeRect("Overlay");
    canvasRect->GetGameObject()->AddComponent<Canvas>();
    canvasRect->GetGameObject()->AddComponent<CanvasScaler>();
    RectTransform* box = MakeRect("Box", canvasRect->GetGameObject());
    box->SetLayout({1, 1}, {1, 1}, {-50, -50}, {100, 100}, {0.5f, 0.5f});
    Canvas::UpdateCanvases(scene);
    // 1080 reference units on 540 pixels: the box's centre is 25 px from the top right corner.
    ExpectVec(box->Position().XY(), {515, 935}, "overlay world");
    // The box is 100 units, so 50 pixels, and covers 490 to 540 across and 910 to 960 up.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {500, 920}, nullptr));
}

namespace {
// Reports whatever preferred size a test sets, so the fitter can be checked without real text or
// images.
class FixedElement : public Component, public ILayoutElement {
public:
    float w = 0, h = 0;
    float PreferredWidth() const override { return w; }
    float PreferredHeight() const override { return h; }
};
}  // namespace

TEST_F(UiLayoutTest, ContentSizeFitterTakesPreferredSizeOnRebuild) {
    RectTransform* row = MakeRect("Row");
    auto* el = row->GetGameObject()->AddComponent<FixedElement>();
    auto* fitter = row->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    el->w = 300;
    el->h = 140;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // The horizontal fit has not been set yet, so the width stays at the default 100 although the
    // element prefers 300.
    ExpectVec(row->GetRect().GetSize(), {100, 140}, "vertical only");
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    ExpectVec(row->GetRect().GetSize(), {300, 140}, "both");
}

// A copied tree keeps where every object stands: plain children at their local placement, rect
// children at their anchored positions (a row template's icon at the right edge of its label).
TEST_F(UiLayoutTest, CopiesOfATreeKeepTheirChildrensPlacement) {
    RectTransform* row = MakeRect("Row");
    row->SetSizeDelta({400, 100});
    RectTransform* icon = MakeRect("Icon", row->GetGameObject());
    // Anchored to the middle of the right edge with a left pivot, the icon stands 6 units outside
    // the row.
    icon->SetLayout({1, 0.5f}, {1, 0.5f}, {6, 0}, {80, 80}, {0, 0.5f});
    GameObject* plain = scene.CreateObject("Plain", row->GetGameObject());
    plain->GetTransform()->SetLocalPosition({3, -4, 1});
    plain->GetTransform()->SetLocalScale({2, 2, 1});
    // The source is hidden before it is copied, so the placement must carry over from an inactive
    // tree.
    row->GetGameObject()->SetActive(false);

    GameObject* copy = scene.Instantiate(*row->GetGameObject());
    auto* copyIcon = copy->Find("Icon")->GetComponent<RectTransform>();
    ExpectVec(copyIcon->AnchoredPosition(), {6, 0}, "anchored position");
    // The row is 400 wide with a centre pivot, so its right edge is at 200, and 6 more is 206.
    ExpectVec(copyIcon->LocalPosition().XY(), {206, 0}, "local position");
    // Plain children are compared exactly, since their local values should be carried over and not
    // derived from anchors.
    EXPECT_EQ(copy->Find("Plain")->GetTransform()->LocalPosition(), (Vector3{3, -4, 1}));
    EXPECT_EQ(copy->Find("Plain")->GetTransform()->LocalScale(), (Vector3{2, 2, 1}));
}
