/*
 * These tests check what the engine draws by reading back the draw calls recorded by a null
 * backend, so no window or GPU is involved. The fixture attaches a render system to a scene; a
 * test adds cameras and renderers, ticks the scene once per frame, then compares labels, corners,
 * texture coordinates and colours with values worked out by hand. Cameras, materials, UTF-8
 * decoding and font measuring are also tested directly, without the fixture. Time, the screen, the
 * sorting layers, atlas request handlers and the material lookup are shared by the whole process,
 * so tests reset or unregister what they touch. Most expected positions assume a 540 x 960 screen
 * at 100 pixels per unit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/system/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/PngWriter.h"

using namespace engine;

namespace {

std::string Png(int w, int h) { return test::SolidPng(w, h, {255, 255, 255, 255}); }

// The name matters beyond identification: a sprite drawn from its own image is reported by the
// backend under it. The rectangle covers the whole image, so at 100 pixels per unit the default
// sprite is one unit square.
std::shared_ptr<Sprite> MakeSprite(const std::string& name, int w = 100, int h = 100) {
    return std::make_shared<Sprite>(name, Png(w, h), PixelRect{0, 0, w, h}, "");
}

// Each axis is compared by itself with a strict limit, so a difference of exactly eps fails.
bool Near(Vector2 a, Vector2 b, float eps = 0.01f) { return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps; }

// The base for tests that need whole frames. Each test gets a new scene, render system and
// backend.
class RenderTest : public ::testing::Test {
protected:
    // The global state is reset first so that a size or layer set by an earlier test cannot shift
    // the expected pixels. The raw backend pointer has to be taken before the move, because
    // afterwards only the render system owns the object.
    void SetUp() override {
        Time::Reset();
        Screen::Reset();
        SortingLayer::Reset();
        auto b = std::make_unique<NullRenderBackend>(540, 960);
        backend = b.get();
        render = std::make_unique<RenderSystem>(std::move(b));
        render->Attach(scene);
    }

    // A camera 10 units in front of the board, 100 pixels per unit on a 960-pixel-high screen.
    Camera* AddCamera(const std::string& name, float depth = 0, uint32_t mask = ~0u, int layer = 0) {
        GameObject* o = scene.CreateObject(name);
        o->SetLayer(layer);
        o->GetTransform()->SetLocalPosition({0, 0, -10});
        auto* cam = o->AddComponent<Camera>();
        // The size is half the visible height: 960 pixels over 2 * 4.8 units gives 100 pixels per
        // unit. Changing it invalidates the hand-computed corners below.
        cam->SetOrthographicSize(4.8f);
        cam->SetDepth(depth);
        // One bit for each object layer; the default of all ones lets the camera see every layer.
        cam->SetCullingMask(mask);
        return cam;
    }

    // The object and its sprite share one name, so the labels that Frame returns can be matched
    // with the names passed here. Objects with equal sorting values are told apart by creation
    // order, which makes the order of these calls part of a test.
    SpriteRenderer* AddSprite(const std::string& name, const std::string& layer, int order, GameObject* parent = nullptr,
                              Vector3 pos = {}) {
        GameObject* o = scene.CreateObject(name, parent);
        o->GetTransform()->SetLocalPosition(pos);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(MakeSprite(name));
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }

    // Ticking the scene is what triggers rendering; nothing here calls the render system directly.
    // The labels leave out the entry that each camera adds to Calls(), which is why tests using
    // Calls() find their first sprite at index 1.
    std::vector<std::string> Frame() {
        scene.Tick(1.0 / 60);
        return backend->DrawnLabels();
    }

    // Declared before the render system so that it is destroyed after it: members go in reverse
    // order, and the system is attached to this scene.
    Scene scene;
    // Not owned. It points into the render system and dangles once that is reset.
    NullRenderBackend* backend = nullptr;
    std::unique_ptr<RenderSystem> render;
};

using Labels = std::vector<std::string>;

}  // namespace

// ---- cameras ----

TEST(RenderCameraTest, ConversionsTable) {
    Screen::Reset();
    struct Case {
        Vector3 eye;
        float size;
        int pw, ph;
        Vector3 world;
        Vector2 screen;
    };
    // A pixel size of 0 x 0 falls back to the screen. In the second row 2.7 * 100 + 270 = 540 and
    // 4.8 * 100 + 480 = 960. In the last row the camera's own height of 2400 over 10 units gives
    // 240 pixels per unit, so one unit right of centre is 540 + 240.
    const Case cases[] = {
        {{0, 0, -10}, 4.8f, 0, 0, {0, 0, 0}, {270, 480}},          // centre of the default screen
        {{0, 0, -10}, 4.8f, 0, 0, {2.7f, 4.8f, 0}, {540, 960}},    // top-right corner
        {{0, 0, -10}, 4.8f, 0, 0, {-2.7f, -4.8f, 0}, {0, 0}},      // bottom-left corner
        {{1, 2, -10}, 4.8f, 0, 0, {1, 2, 0}, {270, 480}},          // a moved camera
        {{0, 0, -10}, 9.6f, 0, 0, {1, 1, 0}, {320, 530}},          // zoomed out: 50 px per unit
        {{0, 0, -10}, 5.0f, 1080, 2400, {1, 0, 0}, {540 + 240, 1200}},  // own pixel size
    };
    for (const auto& c : cases) {
        Scene scene;
        GameObject* o = scene.CreateObject("cam");
        o->GetTransform()->SetLocalPosition(c.eye);
        auto* cam = o->AddComponent<Camera>();
        cam->SetOrthographicSize(c.size);
        cam->SetPixelSize(c.pw, c.ph);
        const Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_TRUE(Near(s.XY(), c.screen)) << c.world.x << "," << c.world.y << " -> " << s.x << "," << s.y;
        // Screen z is the distance in front of the camera, not a world coordinate: a point at z 0
        // seen from z -10 gives 10.
        EXPECT_FLOAT_EQ(s.z, c.world.z - c.eye.z);
        // The way back needs that distance as its z input. Passing 10 lands on the board plane at
        // z 0 again, so the round trip must return the starting point.
        const Vector3 back = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_TRUE(Near(back.XY(), c.world.XY())) << back.x << "," << back.y;
        EXPECT_FLOAT_EQ(back.z, c.eye.z + 10);
    }
}

// Follows a board point to screen pixels through one camera and into a rectangle's local units
// through another. Each step must use its own camera, since the two have different scales.
TEST(RenderCameraTest, BoardPointOverTheUiThroughBothCameras) {
    Screen::Reset();
    Scene scene;
    GameObject* uiCamObj = scene.CreateObject("UICamera");
    uiCamObj->GetTransform()->SetLocalPosition({0, 0, -10});
    auto* uiCam = uiCamObj->AddComponent<Camera>();
    uiCam->SetOrthographicSize(4.8f);  // 0.01 world units per pixel
    GameObject* boardCamObj = scene.CreateObject("Main Camera");
    boardCamObj->GetTransform()->SetLocalPosition({0, 0, -10});
    auto* boardCam = boardCamObj->AddComponent<Camera>();
    // 960 / (2 * 5) gives 96 pixels per unit, deliberately different from the UI camera's 100, so
    // mixing up the cameras changes the results.
    boardCam->SetOrthographicSize(5.0f);

    // A rect whose units are half a screen pixel (1080 x 1920 reference on 540 x 960).
    GameObject* canvas = scene.CreateObject("Canvas");
    auto* rect = canvas->AddComponent<RectTransform>();
    rect->SetLocalScale({0.005f, 0.005f, 1});
    rect->SetLocalPosition({0.5f, 0, 0});

    struct Case {
        Vector3 board;
        Vector2 screen, local;
    };
    // Second row: (1, 2) is 96 and 192 pixels from the centre. The UI camera turns these into 0.96
    // and 1.92 units; taking off the rectangle's x offset of 0.5 leaves 0.46, and dividing by the
    // scale of 0.005 gives (92, 384).
    const Case cases[] = {
        {{0, 0, 0}, {270, 480}, {-100, 0}},
        {{1, 2, 0}, {270 + 96, 480 + 192}, {92, 384}},
        {{-2.8125f, -5, 0}, {0, 0}, {-640, -960}},
    };
    for (const auto& c : cases) {
        const Vector2 screen = RectTransformUtility::WorldToScreenPoint(boardCam, c.board);
        // The local tolerance further down is wider because dividing by 0.005 magnifies a small
        // error 200 times.
        EXPECT_TRUE(Near(screen, c.screen)) << screen.x << "," << screen.y;
        Vector2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, uiCam, &local));
        EXPECT_TRUE(Near(local, c.local, 0.05f)) << local.x << "," << local.y;
    }
}

// The untagged camera is created first, so picking simply the first camera would fail. With the
// tagged one inactive or destroyed the result is null; there is no fallback to another camera.
TEST(RenderCameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Scene scene;
    GameObject* a = scene.CreateObject("UICamera");
    a->AddComponent<Camera>();
    GameObject* b = scene.CreateObject("Main Camera");
    b->SetTag("MainCamera");
    auto* main = b->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), main);
    b->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    b->SetActive(true);
    EXPECT_EQ(Camera::Main(), main);
    scene.DestroyImmediate(b);
    EXPECT_EQ(Camera::Main(), nullptr);
    // The camera list is static, so this also fails if a camera from an earlier scene has stayed
    // registered.
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
}

// ---- sorting ----

TEST_F(RenderTest, NothingToDrawGivesTheClearColourOnly) {
    render->SetClearColor({0.1f, 0.2f, 0.3f, 1});
    AddSprite("lonely", "Default", 0);  // no camera sees it
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(backend->ClearColor(), (Color{0.1f, 0.2f, 0.3f, 1}));
    // A frame is presented even when no camera exists; otherwise the clear colour would not reach
    // the screen.
    EXPECT_EQ(backend->FramesShown(), 1);
}

// Each sprite is placed so that one key decides. "top" has order -5 and still follows "bottom"
// with order 10, because the layer wins. Among the three at order 1, "middle-far" goes first as it
// is 12 units from the camera instead of 10, and the remaining tie is settled by creation order.
TEST_F(RenderTest, LayersThenOrdersThenDepthThenHierarchy) {
    AddCamera("cam");
    AddSprite("top", "Board_Top", -5);
    AddSprite("bottom", "Board_Bottom", 10);
    AddSprite("middle", "Board_Middle", 0);
    AddSprite("default", "Default", 99);
    AddSprite("middle-later", "Board_Middle", 1);
    AddSprite("middle-far", "Board_Middle", 1, nullptr, {0, 0, 2});
    AddSprite("middle-later-2", "Board_Middle", 1);
    EXPECT_EQ(Frame(), (Labels{"default", "bottom", "middle", "middle-far", "middle-later", "middle-later-2", "top"}));
}

TEST_F(RenderTest, UnknownLayerDrawsAsDefaultWithOneWarning) {
    AddCamera("cam");
    AddSprite("a", "Board_Bottom", 0);
    // The capture has to start before the unknown name is set, so that a warning given either at
    // that moment or while drawing is counted.
    LogCapture log;
    AddSprite("b", "NoSuchLayer", 5);
    AddSprite("c", "Default", 6);
    EXPECT_EQ(Frame(), (Labels{"b", "c", "a"}));
    // The second frame shows that the warning is not repeated for every draw.
    Frame();
    EXPECT_EQ(log.Count(LogLevel::Warning, "unknown sorting layer \"NoSuchLayer\""), 1);
}

// To the outside a group is one item with its own layer and order; its members are sorted only
// against each other, and a nested group is again one item among them. So "piece" at Board_Middle
// 5 fits between 4 and 6, and inside it the order is the shadow at -1, the inner group at 0, then
// the body on Board_Top.
TEST_F(RenderTest, SortingGroupKeepsItsMembersTogether) {
    AddCamera("cam");
    GameObject* piece = scene.CreateObject("piece");
    auto* group = piece->AddComponent<SortingGroup>();
    group->SetSortingLayerName("Board_Middle");
    group->SetSortingOrder(5);
    AddSprite("piece-body", "Board_Top", 100, piece);  // outranks "after" outside, not inside
    AddSprite("piece-shadow", "Default", -1, piece);
    GameObject* inner = scene.CreateObject("inner", piece);
    auto* innerGroup = inner->AddComponent<SortingGroup>();
    innerGroup->SetSortingLayerName("Default");
    innerGroup->SetSortingOrder(0);
    AddSprite("inner-b", "Default", 2, inner);
    AddSprite("inner-a", "Default", 1, inner);
    AddSprite("after", "Board_Middle", 6);
    AddSprite("before", "Board_Middle", 4);
    EXPECT_EQ(Frame(), (Labels{"before", "piece-shadow", "inner-a", "inner-b", "piece-body", "after"}));

    // Moving the group to the top layer moves all of it.
    group->SetSortingLayerName("Board_Top");
    EXPECT_EQ(Frame(), (Labels{"before", "after", "piece-shadow", "inner-a", "inner-b", "piece-body"}));
    // A disabled group no longer groups.
    group->SetEnabled(false);
    // The members now compete with everything by their own values, so the body goes last on
    // Board_Top. The inner group is still enabled and stays together as one Default item at order
    // 0, after the shadow at -1.
    EXPECT_EQ(Frame(), (Labels{"piece-shadow", "inner-a", "inner-b", "before", "after", "piece-body"}));
}

TEST_F(RenderTest, CamerasDrawInDepthOrderWithTheirLayers) {
    constexpr int kUi = 5;
    // Created before the board camera but with the higher depth, so drawing in creation order
    // would fail. Its mask has only bit 5 set, and the board camera's mask is the exact
    // complement, so each sprite is seen by one camera.
    auto* ui = AddCamera("UICamera", 1, 1u << kUi);
    ui->SetClearFlags(CameraClearFlags::Nothing);
    auto* board = AddCamera("Main Camera", 0, ~(1u << kUi));
    board->SetBackgroundColor({0, 0, 1, 1});
    auto* hud = AddSprite("hud", "UI_Bottom", -100);
    // This is the object layer, which culling masks test. It is independent of the sorting layer
    // name given to the sprite, which only affects order within a camera.
    hud->GetGameObject()->SetLayer(kUi);
    AddSprite("goblin", "Board_Top", 50);
    AddSprite("tile", "Board_Bottom", 0);
    Frame();
    std::vector<std::pair<std::string, std::string>> seen;
    // Each camera first records an entry labelled with its own name and then its sprites. That
    // puts the two camera entries at indexes 0 and 3, where the colours are checked.
    for (const auto& c : backend->Calls()) seen.emplace_back(c.camera, c.label);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Main Camera", "Main Camera"}, {"Main Camera", "tile"}, {"Main Camera", "goblin"}, {"UICamera", "UICamera"}, {"UICamera", "hud"}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(backend->Calls()[0].color, (Color{0, 0, 1, 1}));  // the board camera clears
    EXPECT_EQ(backend->Calls()[3].color, Color::Clear());       // the UI camera draws over it
    EXPECT_EQ(render->LastFrame().cameras, 2);
    // Counts the three sprites; the camera entries are not items.
    EXPECT_EQ(render->LastFrame().items, 3);
}

// Covers the separate ways to disappear: a disabled component, an inactive object, a destroyed
// object, an inactive parent and zero alpha. Reactivating the parent brings back only its own
// child.
TEST_F(RenderTest, InactiveDisabledAndDestroyedAreNotDrawn) {
    AddCamera("cam");
    auto* a = AddSprite("a", "Default", 0);
    auto* b = AddSprite("b", "Default", 1);
    auto* c = AddSprite("c", "Default", 2);
    auto* d = AddSprite("d", "Default", 3);
    GameObject* parent = scene.CreateObject("parent");
    AddSprite("child", "Default", 4, parent);
    a->SetEnabled(false);
    b->GetGameObject()->SetActive(false);
    scene.Destroy(c->GetGameObject());
    parent->SetActive(false);
    d->SetColor({1, 1, 1, 0});  // collected but draws nothing
    EXPECT_EQ(Frame(), Labels{});
    parent->SetActive(true);
    EXPECT_EQ(Frame(), Labels{"child"});
}

// ---- sprites ----

TEST_F(RenderTest, SpriteIsPlacedByPivotAndPixelsPerUnit) {
    AddCamera("cam");
    // The position is one unit right of the centre, so a mistake in sign or scale shows up in x.
    auto* r = AddSprite("s", "Default", 0, nullptr, {1, 0, 0});
    r->SetSprite(std::make_shared<Sprite>("s", Png(100, 50), PixelRect{0, 0, 100, 50}, "", 0.5f, 0.0f));
    r->SetColor({1, 0, 0, 0.5f});
    Frame();
    // The camera's entry plus one quad. It is an assertion that stops the test, because index 1 is
    // read next.
    ASSERT_EQ(backend->Calls().size(), 2u);
    const DrawCall& q = backend->Calls()[1];
    // 100 px per unit: 1 unit right of centre is x 370; pivot at the bottom edge, y 480 (y down).
    EXPECT_TRUE(Near(q.corners[0], {320, 430}));
    // Corners run top-left, top-right, bottom-right, bottom-left as seen on screen. The 100 x 50
    // image reaches 50 pixels to each side of x 370 and 50 pixels up from its bottom pivot, hence
    // 320 to 420 and 430 to 480.
    EXPECT_TRUE(Near(q.corners[1], {420, 430}));
    EXPECT_TRUE(Near(q.corners[2], {420, 480}));
    EXPECT_TRUE(Near(q.corners[3], {320, 480}));
    EXPECT_EQ(q.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(q.texture, "s");

    r->SetFlipX(true);
    // Scaling works around the pivot: the width becomes 200, giving x 270 to 470, and the height
    // 100, putting the top at 380 while the bottom stays at 480.
    r->GetTransform()->SetLocalScale({2, 2, 1});
    Frame();
    // Calls() describes the latest frame, so the entry is fetched again instead of reusing the
    // earlier reference.
    const DrawCall& f = backend->Calls()[1];
    EXPECT_TRUE(Near(f.corners[0], {470, 380}));  // the image's left edge is now on the right
    // Corner 0 stays tied to the image's top-left, so a flip swaps the screen positions of the
    // corners and leaves corner 1 on the left.
    EXPECT_TRUE(Near(f.corners[1], {270, 380}));
}

// Walks through the life of an atlas request: asked for, pending, answered, unloaded, asked for
// again, and finally answered too late.
TEST_F(RenderTest, PackedSpriteUsesItsAtlasOnceItArrives) {
    AddCamera("cam");
    std::vector<SpriteAtlasManager::AtlasCallback> pending;
    std::vector<std::string> asked;
    // The handler only stores the callback, so the test decides when the atlas arrives. It
    // captures local variables by reference and must be removed before they go out of scope.
    const int handler = SpriteAtlasManager::AddRequestHandler([&](const std::string& name, SpriteAtlasManager::AtlasCallback cb) {
        asked.push_back(name);
        pending.push_back(std::move(cb));
    });
    auto* r = AddSprite("icon", "Default", 0);
    r->SetSprite(std::make_shared<Sprite>("icon", Png(32, 16), PixelRect{64, 32, 32, 16}, "UIAtlas"));
    Frame();
    // A second frame with the request still open shows that waiting does not ask again.
    Frame();
    EXPECT_EQ(asked, std::vector<std::string>{"UIAtlas"});  // asked once
    EXPECT_EQ(backend->Calls()[1].texture, "icon");         // its own image meanwhile
    EXPECT_EQ(backend->Calls()[1].uvMax, (Vector2{1, 1}));

    auto atlas = std::make_shared<SpriteAtlas>("UIAtlas", Png(128, 64), std::vector<SpriteAtlas::Frame>{{"icon", {64, 32, 32, 16}}});
    pending[0](atlas);
    Frame();
    EXPECT_EQ(backend->Calls()[1].texture, "UIAtlas");
    // The frame starts at (64, 32) in a 128 x 64 sheet, so the minimum is (0.5, 0.5); adding its
    // 32 x 16 size gives 96 / 128 and 48 / 64, both 0.75.
    EXPECT_EQ(backend->Calls()[1].uvMin, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(backend->Calls()[1].uvMax, (Vector2{0.75f, 0.75f}));

    // Unloaded with its bundle: drawn from its own image again, and asked for again.
    atlas->MarkUnloaded();
    Frame();
    // The new request leaves a second callback in the list, which the late answer below uses.
    EXPECT_EQ(asked.size(), 2u);
    SpriteAtlasManager::RemoveRequestHandler(handler);

    // An answer that arrives after the render system is gone is dropped.
    render.reset();
    // The callback outlives the system it was made for and must cope with that. The backend went
    // with the system, so the fixture's backend pointer may not be used from here on.
    pending[1](std::make_shared<SpriteAtlas>("UIAtlas", Png(8, 8), std::vector<SpriteAtlas::Frame>{}));
}

TEST_F(RenderTest, ASpriteNamedByAtlasAndFrameTakesTheFramesSize) {
    AddCamera("cam");
    std::vector<SpriteAtlasManager::AtlasCallback> pending;
    const int handler = SpriteAtlasManager::AddRequestHandler(
        [&](const std::string&, SpriteAtlasManager::AtlasCallback cb) { pending.push_back(std::move(cb)); });
    auto* r = AddSprite("goblin", "Default", 0);
    // The text before the slash names the atlas and the text after it the frame. The size is
    // unknown until the atlas arrives, so it has to come from the frame's 32 x 16 rectangle.
    r->SetSprite(RenderComponents::ResolveSprite("BoardAtlas/goblin"));  // no rectangle of its own
    Frame();
    ASSERT_FALSE(pending.empty());
    auto atlas = std::make_shared<SpriteAtlas>("BoardAtlas", Png(128, 64), std::vector<SpriteAtlas::Frame>{{"goblin", {64, 32, 32, 16}}});
    pending[0](atlas);
    Frame();
    SpriteAtlasManager::RemoveRequestHandler(handler);
    std::vector<DrawCall> quads;
    // Filters by kind to skip the camera's entry.
    for (const auto& c : backend->Calls())
        if (c.kind == DrawCall::Kind::Quad) quads.push_back(c);
    ASSERT_EQ(quads.size(), 1u);
    // 32 x 16 frame pixels at the renderer's pixels per unit: a quad of that size, not an empty one.
    const float w = quads[0].corners[1].x - quads[0].corners[3].x, h = quads[0].corners[3].y - quads[0].corners[1].y;
    // Corner 1 is top-right and corner 3 bottom-left, so both differences are positive for an
    // upright quad. The width is checked first because the ratio alone means nothing for an empty
    // quad.
    EXPECT_GT(w, 0.0f);
    EXPECT_NEAR(w / h, 2.0f, 1e-3f);
}

TEST_F(RenderTest, SlicedSpriteKeepsItsBorders) {
    AddCamera("cam");
    auto* r = AddSprite("panel", "Default", 0);
    r->SetSprite(std::make_shared<Sprite>("panel", Png(40, 40), PixelRect{0, 0, 40, 40}, ""));
    r->SetDrawMode(SpriteDrawMode::Sliced);
    r->SetBorder({10, 10, 10, 10});
    r->SetSize({2, 1});  // 200 x 100 pixels on screen
    Frame();
    std::vector<DrawCall> quads;
    for (const auto& c : backend->Calls())
        if (c.kind == DrawCall::Kind::Quad) quads.push_back(c);
    // Three columns by three rows, starting at the bottom-left and going up row by row, which
    // makes index 4 the centre.
    ASSERT_EQ(quads.size(), 9u);
    // Bottom-left piece: 10 sprite pixels = 0.1 units = 10 screen pixels, from the texture's bottom-left.
    EXPECT_TRUE(Near(quads[0].corners[3], {170, 530}));
    // The panel is centred on (270, 480), so it covers x 170 to 370 and y 430 to 530. A border of
    // 10 of the 40 image pixels is a quarter of the texture. v grows downwards, so the bottom
    // quarter is 0.75 to 1.
    EXPECT_TRUE(Near(quads[0].corners[1], {180, 520}));
    EXPECT_TRUE(Near(quads[0].uvMin, {0, 0.75f}));
    EXPECT_TRUE(Near(quads[0].uvMax, {0.25f, 1}));
    // The middle stretches over the rest.
    EXPECT_TRUE(Near(quads[4].corners[3], {180, 520}));
    // What remains between the borders: 180 to 360 across and 440 to 520 down, filled from the
    // middle half of the texture.
    EXPECT_TRUE(Near(quads[4].corners[1], {360, 440}));
    EXPECT_TRUE(Near(quads[4].uvMin, {0.25f, 0.25f}));
    EXPECT_TRUE(Near(quads[4].uvMax, {0.75f, 0.75f}));

    // Smaller than its borders: the borders shrink, nothing is drawn inside out.
    r->SetSize({0.1f, 0.1f});
    Frame();
    for (const auto& c : backend->Calls())
        if (c.kind == DrawCall::Kind::Quad) {
            EXPECT_LE(c.corners[0].x, c.corners[1].x);
            EXPECT_LE(c.corners[0].y, c.corners[3].y);
        }
}

TEST_F(RenderTest, BadPngIsReportedOnceAndNotRetried) {
    AddCamera("cam");
    auto* r = AddSprite("broken", "Default", 0);
    // The bytes are not decoded until the sprite is drawn, so the error belongs to the first
    // frame. The second frame must neither log again nor draw a quad.
    r->SetSprite(std::make_shared<Sprite>("broken", std::string("not a png"), PixelRect{0, 0, 4, 4}, ""));
    LogCapture log;
    Frame();
    Frame();
    EXPECT_EQ(log.Count(LogLevel::Error, "texture broken"), 1);
    EXPECT_TRUE(backend->DrawnLabels().empty());
}

// ---- materials ----

TEST(RenderMaterialTest, FromJsonTable) {
    // For rejected input the loop looks for the expected text anywhere in the message, so extra
    // detail around it is allowed. The error column is not read for accepted rows.
    struct Case {
        const char* json;
        bool ok;
        const char* error;
    };
    // An absent shader or an empty object is accepted; a present but wrong value is not. Messages
    // give the material's name and then the path to the bad value.
    const Case cases[] = {
        {R"({"shader": "MaskCircle", "properties": {"_Radius": 3000, "_Center": [1, 2]}})", true, ""},
        {R"({"shader": "Grey"})", true, ""},
        {R"({})", true, ""},
        {R"({"shader": "Sparkle"})", false, "material 'm': shader: unknown shader \"Sparkle\""},
        {R"({"shader": 3})", false, "material 'm': shader: not a text"},
        {R"({"properties": {"_Center": [1, 2, 3, 4, 5]}})", false, "material 'm': properties/_Center: not a number or a list of 1 to 4 numbers"},
        {R"({"properties": {"_Radius": "big"}})", false, "material 'm': properties/_Radius: not a number"},
        {R"([1, 2])", false, "material 'm': not a JSON object"},
        {R"({"shader": )", false, "material 'm': not a JSON object"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto m = Material::FromJson("m", c.json, &error);
        EXPECT_EQ(m != nullptr, c.ok) << c.json;
        if (!c.ok) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    // The error pointer is optional, as the null here shows.
    auto m = Material::FromJson("MatMask", R"({"shader": "MaskCircle", "properties": {"_Radius": 3000, "_Center": [1, 2]}})", nullptr);
    EXPECT_EQ(m->Shader(), MaterialShader::MaskCircle);
    EXPECT_FLOAT_EQ(m->GetFloat("_Radius"), 3000);
    // Shorter lists are filled with zeros to four components. A plain number read as a vector
    // lands in x, and a missing float returns the caller's default.
    EXPECT_EQ(m->GetVector("_Center"), (Vector4{1, 2, 0, 0}));
    EXPECT_EQ(m->GetVector("_Radius"), (Vector4{3000, 0, 0, 0}));
    EXPECT_FLOAT_EQ(m->GetFloat("_Missing", -1), -1);
}

TEST(RenderMaterialTest, MaskHoleFollowsItsParameters) {
    auto circle = Material::Create("Mat_Circle", MaterialShader::MaskCircle);
    auto rect = Material::Create("Mat_Rectangle", MaterialShader::MaskRectangle);
    // A shader that is not a mask has no hole, so callers have to test the result before using it.
    EXPECT_FALSE(Material::Create("MatGray", MaterialShader::Grey)->Hole());

    // What the tutorial mask sets for a focus at (100, 50).
    for (auto& m : {circle, rect}) {
        m->SetVector("_RectangleSize", {800, 800, 0, 0});
        m->SetFloat("_Radius", 1000);
        m->SetVector("_Center", {100, 50, 0, 0});
    }
    struct Case {
        Vector2 p;
        bool inCircle, inRect;
    };
    // The rectangle's size acts as half extents: (850, 800) is 750 from the centre on both axes,
    // inside 800, yet about 1061 away in a straight line and so outside the circle's 1000. (1000,
    // 50) is 900 away, which the circle holds and the rectangle does not. (100, 1060) is 1010 away
    // and misses both.
    const Case cases[] = {{{100, 50}, true, true}, {{1000, 50}, true, false}, {{100, 1060}, false, false}, {{850, 800}, false, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(circle->Hole()->Contains(c.p), c.inCircle) << c.p.x << "," << c.p.y;
        EXPECT_EQ(rect->Hole()->Contains(c.p), c.inRect) << c.p.x << "," << c.p.y;
    }
    // All dark: radius 0 and size zero hide nothing; a negative size counts as zero.
    circle->SetFloat("_Radius", 0);
    rect->SetVector("_RectangleSize", {-5, 10, 0, 0});
    EXPECT_FALSE(circle->Hole()->Contains({100, 50}));
    EXPECT_FALSE(rect->Hole()->Contains({100, 50}));
    // All clear: a radius of 3000 holds the whole 1080 x 1920 canvas.
    circle->SetFloat("_Radius", 3000);
    circle->SetVector("_Center", {0, 0, 0, 0});
    // The canvas corner is about 1101 from its centre, well within the radius.
    EXPECT_TRUE(circle->Hole()->Contains({540, 960}));
    EXPECT_TRUE(circle->Hole()->Contains({-540, -960}));

    // A clone has its own values.
    auto copy = circle->Clone();
    copy->SetFloat("_Radius", 1);
    EXPECT_FLOAT_EQ(circle->GetFloat("_Radius"), 3000);
}

TEST_F(RenderTest, MaterialAndLocalRectReachTheBackend) {
    AddCamera("cam");
    auto* r = AddSprite("icon", "Default", 0);
    r->SetMaterial(Material::Create("MatGray", MaterialShader::Grey));
    Frame();
    EXPECT_EQ(backend->Calls()[1].material, "MatGray");
}

// ---- text ----

TEST(RenderTextTest, Utf8Decoding) {
    // Decoding continues after bad bytes instead of stopping, so a damaged string still yields its
    // readable characters.
    struct Case {
        std::string text;
        std::vector<uint32_t> codepoints;
    };
    // Each bad byte becomes one U+FFFD and only that byte is skipped: a three-byte character cut
    // after two bytes gives two of them, and an 'x' after a broken lead byte survives. In these
    // literals a hex escape swallows every hex digit that follows, so the letter after one must
    // not be a to f.
    const Case cases[] = {
        {"ab", {'a', 'b'}},
        {"\xE4\xB8\xAD\xE6\x96\x87", {0x4E2D, 0x6587}},  // 中文
        {"\xC3\xA9", {0xE9}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xE4\xB8", {0xFFFD, 0xFFFD}},  // cut short
        {"\xFFx", {0xFFFD, 'x'}},
        {"\xE4x\xAD", {0xFFFD, 'x', 0xFFFD}},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> got;
        // NextCodepoint moves pos itself, and must move it by at least one byte even on bad input
        // or this loop would not end.
        for (size_t pos = 0; pos < c.text.size();) got.push_back(NextCodepoint(c.text, pos));
        EXPECT_EQ(got, c.codepoints) << c.text;
    }
}

TEST(RenderTextTest, ChineseIsMeasuredWithTheCjkFont) {
    FontLibrary& fonts = FontLibrary::Get();
    // The measurements need an installed font, so the test stops here with a hint instead of
    // failing on each width.
    ASSERT_FALSE(fonts.FontPath().empty()) << "fonts-wqy-microhei is needed";
    const float one = fonts.MeasureWidth("\xE4\xB8\xAD", 32);  // 中
    EXPECT_GT(one, 20.0f);
    // Width adds up exactly over repeated characters, while doubling the font size below only has
    // to double it to within 2 pixels.
    EXPECT_FLOAT_EQ(fonts.MeasureWidth("\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD", 32), one * 3);
    EXPECT_LT(fonts.MeasureWidth("i", 32), one);
    EXPECT_GT(fonts.Metrics(32).lineHeight, 30.0f);
    EXPECT_NEAR(fonts.MeasureWidth("\xE4\xB8\xAD", 64), one * 2, 2.0f);
}

TEST_F(RenderTest, WorldTextIsDrawnAtItsOnScreenSize) {
    AddCamera("cam");
    GameObject* o = scene.CreateObject("Txt_Hp");
    auto* t = o->AddComponent<TextMesh>();
    t->SetText("12\n3");
    t->SetFontSize(40);
    t->SetCharacterSize(0.1f);  // 0.01 units per font pixel: 1 screen pixel per font pixel here
    t->SetColor({1, 1, 0, 1});
    t->SetSortingLayerName("Board_Top");
    AddSprite("below", "Board_Middle", 0);
    Frame();
    // Each line of the text is its own draw. After the camera and "below", the first line is
    // therefore index 2.
    ASSERT_EQ(backend->DrawnLabels(), (Labels{"below", "12", "3"}));
    const DrawCall& first = backend->Calls()[2];
    EXPECT_EQ(first.style.pixelSize, 40);
    EXPECT_EQ(first.color, (Color{1, 1, 0, 1}));
    // Centred on the object: the first line starts left of and above the centre.
    EXPECT_LT(first.position.x, 270);
    EXPECT_LT(first.position.y, 480);
    const Rect b = t->LocalBounds();
    EXPECT_NEAR(b.Center().x, 0, 1e-4);
    EXPECT_NEAR(b.Center().y, 0, 1e-4);

    // Zooming the camera out halves the raster size.
    Camera* cam = scene.Find("cam")->GetComponent<Camera>();
    cam->SetOrthographicSize(9.6f);
    Frame();
    // At 50 pixels per unit the 40-pixel text covers 20, and it is rasterised at that size with no
    // scaling.
    EXPECT_EQ(backend->Calls()[2].style.pixelSize, 20);
    EXPECT_FLOAT_EQ(backend->Calls()[2].scale, 1.0f);

    // Above 32 pixels a zoom moves through fewer raster sizes, scaled to the exact size.
    struct Case {
        float size;  // camera size; 4.8 shows the text at 40 pixels
        int raster;
    };
    // The rasters here are multiples of 4, and the scale makes up the rest. A zoom of 1.05 needs
    // 42 pixels, drawn from 44 at a scale of about 0.955; 1.02 needs 40.8, drawn from 40 at 1.02.
    // 120 and 36 fit exactly.
    for (const Case& c : {Case{4.8f / 1.05f, 44}, Case{4.8f / 1.02f, 40}, Case{4.8f / 3.0f, 120}, Case{4.8f / 0.9f, 36}}) {
        cam->SetOrthographicSize(c.size);
        Frame();
        const DrawCall& d = backend->Calls()[2];
        EXPECT_EQ(d.style.pixelSize, c.raster) << c.size;
        // Whatever raster is chosen, raster times scale must equal the exact on-screen size, or
        // the text would jump while zooming.
        EXPECT_NEAR(d.style.pixelSize * d.scale, 40 * 4.8f / c.size, 0.01f) << c.size;
    }
}

TEST_F(RenderTest, HeadlessScreenshotWarnsAndWritesNothing) {
    LogCapture log;
    // The null backend has no pixels to save, so the call reports failure through its result and a
    // warning.
    EXPECT_FALSE(render->SaveScreenshot("/tmp/never.png"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "screenshot /tmp/never.png not written"), 1);
}

TEST_F(RenderTest, DetachStopsDrawing) {
    AddCamera("cam");
    AddSprite("s", "Default", 0);
    Frame();
    EXPECT_EQ(backend->FramesShown(), 1);
    render->Detach();
    // The scene still ticks without the render system; only the count of shown frames stands
    // still. Attaching again resumes with the same backend and count.
    Frame();
    EXPECT_EQ(backend->FramesShown(), 1);
    render->Attach(scene);
    Frame();
    EXPECT_EQ(backend->FramesShown(), 2);
}

// ---- templates ----

TEST_F(RenderTest, TemplatesCarryTheRenderComponents) {
    // The component types must be registered and the lookup set before a template is instantiated,
    // because the type names and the material name are resolved then.
    RenderComponents::Register();
    RenderComponents::SetMaterialLookup([](const std::string& name) -> MaterialPtr {
        return name == "MatGray" ? Material::Create("MatGray", MaterialShader::Grey) : nullptr;
    });
    std::vector<SpriteAtlasManager::AtlasCallback> pending;
    const int handler = SpriteAtlasManager::AddRequestHandler(
        [&](const std::string&, SpriteAtlasManager::AtlasCallback cb) { pending.push_back(std::move(cb)); });
    // The root's sorting group holds both the body at order 2 and the text at its default order,
    // so the text is drawn first. The camera is a child too, so the template can be drawn without
    // any added camera.
    const char* json = R"({"name": "Goblin", "components": [
            {"type": "SortingGroup", "fields": {"sortingLayerName": "Board_Middle", "sortingOrder": 3}}],
        "children": [
            {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera", "fields": {"orthographicSize": 4.8, "depth": -1, "backgroundColor": "#102030"}}]},
            {"name": "Body", "components": [{"type": "SpriteRenderer", "fields": {
                "sprite": "UIAtlas/goblin", "color": [1, 1, 1, 0.5], "sortingOrder": 2, "material": "MatGray",
                "drawMode": "Sliced", "size": [2, 1], "border": [4, 4, 4, 4]}}]},
            {"name": "Txt_Hp", "components": [{"type": "TextMesh", "fields": {
                "text": "3", "fontSize": 40, "characterSize": 0.1, "anchor": "LowerCenter", "color": "#FF0000"}}]}]})";
    std::string error;
    auto tmpl = ObjectTemplate::Parse("Goblin", json, &error);
    ASSERT_TRUE(tmpl) << error;
    GameObject* goblin = TemplateInstantiator::Instantiate(*tmpl, scene, nullptr, false, &error);
    ASSERT_TRUE(goblin) << error;
    auto* cam = goblin->Find("Main Camera")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 4.8f);
    EXPECT_FLOAT_EQ(cam->Depth(), -1);
    auto* body = goblin->Find("Body")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(body->GetColor(), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(body->GetMaterial()->Name(), "MatGray");
    EXPECT_EQ(body->DrawMode(), SpriteDrawMode::Sliced);
    auto* hp = goblin->Find("Txt_Hp")->GetComponent<TextMesh>();
    EXPECT_EQ(hp->Anchor(), TextAnchor::LowerCenter);
    EXPECT_EQ(goblin->GetComponent<SortingGroup>()->SortingOrder(), 3);

    // The body waits for its atlas, then draws from the frame the sheet names.
    EXPECT_EQ(Frame(), Labels{"3"});
    // Guards the index below: the first frame must have asked for the atlas exactly once.
    ASSERT_EQ(pending.size(), 1u);
    // (The atlas registry keeps the atlas; the renderer only looks at it.)
    auto atlas = std::make_shared<SpriteAtlas>("UIAtlas", Png(64, 64), std::vector<SpriteAtlas::Frame>{{"goblin", {0, 32, 16, 16}}});
    pending[0](atlas);
    // The sliced body yields nine quads, each labelled with the frame's name. Its borders of 4
    // leave a middle of 8 in the 16 x 16 frame, so no piece is empty.
    EXPECT_EQ(Frame(), (Labels{"3", "goblin", "goblin", "goblin", "goblin", "goblin", "goblin", "goblin", "goblin", "goblin"}));
    SpriteAtlasManager::RemoveRequestHandler(handler);

    // Bad fields name themselves and make nothing.
    auto bad = ObjectTemplate::Parse("Bad", R"({"name": "Bad", "components": [
        {"type": "SpriteRenderer", "fields": {"drawMode": "Tiled"}}]})", &error);
    // Parsing does not judge field values, so the unknown draw mode gets through here and is
    // refused only by Instantiate.
    ASSERT_TRUE(bad);
    LogCapture log;
    EXPECT_EQ(TemplateInstantiator::Instantiate(*bad, scene, nullptr, false, &error), nullptr);
    EXPECT_NE(error.find("drawMode"), std::string::npos) << error;
    // The lookup is process-wide and would otherwise stay in place for later tests.
    RenderComponents::SetMaterialLookup(nullptr);
}

// The newest live system is the current one, and destroying it hands the role back to the earlier
// one instead of leaving none.
TEST(RenderSystemTest, CurrentAndTextureMakerFollowTheLiveSystems) {
    auto a = std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>(540, 960));
    auto b = std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>(540, 960));
    EXPECT_EQ(RenderSystem::Current(), b.get());
    b.reset();
    EXPECT_EQ(RenderSystem::Current(), a.get());
    auto sprite = MakeSprite("s", 8, 4);
    auto tex = std::dynamic_pointer_cast<RenderTexture>(sprite->GetTexture());
    ASSERT_TRUE(tex);  // still made, by the one left
    // The texture belongs to the backend of the system that made it, which has to be the survivor
    // and not the one destroyed above.
    EXPECT_EQ(tex->Owner(), &a->Backend());
    EXPECT_EQ(tex->Width(), 8);
    a.reset();
    EXPECT_EQ(RenderSystem::Current(), nullptr);
    // With no live system there is nothing to make a texture, and the sprite returns null instead
    // of failing.
    EXPECT_FALSE(MakeSprite("t")->GetTexture());
}
