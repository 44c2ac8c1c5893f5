/*
 * Builds small object trees with sprites, a label or sorting groups, wraps each root in an
 * OrderComp and checks how layer and order changes reach the components below it and are undone
 * again. The fixture supplies a scene, a camera and a render system on a headless backend, so a
 * test can compare component values as well as the order in which labels were really drawn. Each
 * tree is finished before its OrderComp is built, and the entries are then compared with the
 * components by position in the list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/null/NullRenderBackend.h"
#include "support/PngWriter.h"
#include "units/anim/OrderComp.h"
#include "units/anim/OrderRender_Renderer.h"
#include "units/anim/OrderRender_SortingGroup.h"

using namespace GameLogic;

namespace {

// Pieces with sprites on the board layers, drawn by one camera on the headless backend.
class OrderCompTest : public ::testing::Test {
protected:
    // The clock, screen and sorting layers are shared by the whole process, so they are reset
    // before the scene is used; otherwise values from an earlier test could change the drawing.
    void SetUp() override {
        engine::Time::Reset();
        engine::Screen::Reset();
        engine::SortingLayer::Reset();
        auto b = std::make_unique<engine::NullRenderBackend>(540, 960);
        // The raw pointer is taken before the move, because the render system owns the backend
        // from the next line on.
        backend = b.get();
        render = std::make_unique<engine::RenderSystem>(std::move(b));
        render->Attach(scene);
        engine::GameObject* cam = scene.CreateObject("Main Camera");
        cam->GetTransform()->SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->SetOrthographicSize(4.8f);
    }
    // The name serves for both the object and the sprite, and it is the label that Drawn() later
    // reports. Names within a test therefore have to differ for the drawn order to be readable.
    engine::SpriteRenderer* Sprite(const std::string& name, engine::GameObject* parent, const std::string& layer, int order) {
        engine::GameObject* o = scene.CreateObject(name, parent);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(std::make_shared<engine::Sprite>(name, test::SolidPng(4, 4, {255, 255, 255, 255}), engine::PixelRect{0, 0, 4, 4}, ""));
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }
    // Ticks one frame so the attached render system draws the current state, then returns the
    // labels in draw order. It has to be called again after each change, since a layer set later
    // does not show until another frame is drawn.
    std::vector<std::string> Drawn() {
        scene.Tick(1.0 / 60);
        return backend->DrawnLabels();
    }

    // Declared before the render system, so it is destroyed after it: members go in reverse order,
    // and the render system is attached to this scene.
    engine::Scene scene;
    // Borrowed from the render system and valid as long as that lives.
    engine::NullRenderBackend* backend = nullptr;
    std::unique_ptr<engine::RenderSystem> render;
};

using Labels = std::vector<std::string>;

}  // namespace

TEST_F(OrderCompTest, TopLayerAndBackRestoresEachRenderersOwnLayer) {
    engine::GameObject* goblin = scene.CreateObject("Goblin");
    engine::SpriteRenderer* shadow = Sprite("shadow", goblin, OrderRender::BOARD_LAYER_BOTTOM, 0);
    engine::SpriteRenderer* body = Sprite("body", goblin, OrderRender::BOARD_LAYER_MIDDLE, 2);
    engine::GameObject* label = scene.CreateObject("Txt_Hp", goblin);
    auto* text = label->AddComponent<engine::TextMesh>();
    text->SetSortingLayerName(OrderRender::BOARD_LAYER_MIDDLE);
    text->SetSortingOrder(5);
    engine::GameObject* block = scene.CreateObject("Block");
    Sprite("block", block, OrderRender::BOARD_LAYER_MIDDLE, 9);
    Sprite("cover", block, OrderRender::BOARD_LAYER_TOP, -1);
    // The layer decides before the order does: "cover" at -1 on the top layer comes after "block"
    // at 9 on the middle one. The label has been given no text and is missing from the drawn list,
    // yet it counts as an entry below.
    EXPECT_EQ(Drawn(), (Labels{"shadow", "body", "block", "cover"}));

    OrderComp order(goblin);
    ASSERT_EQ(order.Entries().size(), 3u);  // both sprites and the label
    order.ToTopLayer(true);
    for (const auto& e : order.Entries()) EXPECT_EQ(e->SortingLayer(), "Board_Top");
    EXPECT_EQ(body->SortingOrder(), 2);  // orders are not touched
    // On the shared top layer the orders decide: cover -1, shadow 0, body 2.
    EXPECT_EQ(Drawn(), (Labels{"block", "cover", "shadow", "body"}));

    // The three entries came from two different layers, so going back needs a remembered layer per
    // entry; one common layer would put the shadow level with the body.
    order.ToTopLayer(false);
    EXPECT_EQ(shadow->SortingLayerName(), "Board_Bottom");
    EXPECT_EQ(body->SortingLayerName(), "Board_Middle");
    EXPECT_EQ(text->SortingLayerName(), "Board_Middle");
    EXPECT_EQ(Drawn(), (Labels{"shadow", "body", "block", "cover"}));
}

TEST_F(OrderCompTest, SortingGroupsMoveAsOneAndTheirMembersAreLeftAlone) {
    // Goblin
    //   shadow          renderer outside any group: an entry
    //   Spine (group)   the group is an entry
    //     body          on a child of the group: inside it
    //   Fx (group, renderer on the group's own object): inside it
    engine::GameObject* goblin = scene.CreateObject("Goblin");
    engine::SpriteRenderer* shadow = Sprite("shadow", goblin, OrderRender::BOARD_LAYER_BOTTOM, 0);
    engine::GameObject* spine = scene.CreateObject("Spine", goblin);
    auto* spineGroup = spine->AddComponent<engine::SortingGroup>();
    spineGroup->SetSortingLayerName(OrderRender::BOARD_LAYER_MIDDLE);
    spineGroup->SetSortingOrder(4);
    // The body's layer differs from its group's on purpose, so a write that went past the group to
    // its member would show in the checks below.
    engine::SpriteRenderer* body = Sprite("body", spine, OrderRender::BOARD_LAYER_BOTTOM, 1);
    engine::SpriteRenderer* fx = Sprite("fx", goblin, "Default", 0);
    auto* fxGroup = fx->GetGameObject()->AddComponent<engine::SortingGroup>();
    fxGroup->SetSortingLayerName(OrderRender::BOARD_LAYER_MIDDLE);

    OrderComp order(goblin);
    ASSERT_EQ(order.Entries().size(), 3u);
    EXPECT_TRUE(dynamic_cast<OrderRender_Renderer*>(order.Entries()[0].get()));
    // The casts by index rely on the entries following the order in which the children were
    // created here: shadow, Spine, fx.
    EXPECT_EQ(static_cast<OrderRender_Renderer*>(order.Entries()[0].get())->Target(), shadow);
    EXPECT_EQ(static_cast<OrderRender_SortingGroup*>(order.Entries()[1].get())->Target(), spineGroup);
    EXPECT_EQ(static_cast<OrderRender_SortingGroup*>(order.Entries()[2].get())->Target(), fxGroup);

    order.ToTopLayer(true);
    EXPECT_EQ(spineGroup->SortingLayerName(), "Board_Top");
    EXPECT_EQ(fxGroup->SortingLayerName(), "Board_Top");
    EXPECT_EQ(body->SortingLayerName(), "Board_Bottom");
    EXPECT_EQ(fx->SortingLayerName(), "Default");
    order.ToTopLayer(false);
    EXPECT_EQ(spineGroup->SortingLayerName(), "Board_Middle");
    EXPECT_EQ(fxGroup->SortingLayerName(), "Board_Middle");
}

TEST_F(OrderCompTest, DefaultOrderAndOffsets) {
    engine::GameObject* vine = scene.CreateObject("Vine");
    engine::SpriteRenderer* a = Sprite("a", vine, OrderRender::BOARD_LAYER_MIDDLE, 3);
    engine::SpriteRenderer* b = Sprite("b", vine, OrderRender::BOARD_LAYER_MIDDLE, 7);
    OrderComp order(vine);
    // Offsets count from the order each renderer had when wrapped: 3 + 2 = 5 and 7 + 2 = 9.
    order.SetOrderOffset(2);
    EXPECT_EQ(a->SortingOrder(), 5);  // each from its own default
    EXPECT_EQ(b->SortingOrder(), 9);
    // One default now replaces both old ones and the earlier offset of 2 no longer counts, so the
    // result is 10 and not 12.
    order.SetDefaultOrder(10);
    EXPECT_EQ(a->SortingOrder(), 10);
    EXPECT_EQ(b->SortingOrder(), 10);
    // Offsets do not add up over calls: 10 - 3 = 7, whatever offset was set before.
    order.SetOrderOffset(-3);
    EXPECT_EQ(a->SortingOrder(), 7);
    order.ToTopLayer(true);
    order.SetOrderOffset(0);
    EXPECT_EQ(a->SortingLayerName(), "Board_Top");  // layers and orders change apart
    EXPECT_EQ(a->SortingOrder(), 10);

    // A renderer destroyed since: its entry reads its defaults and ignores writes.
    scene.Destroy(b->GetGameObject());
    // A frame of zero length lets the scene process the destruction without moving time on.
    scene.Tick(0.0);
    order.ToTopLayer(false);
    order.SetOrderOffset(1);
    // The entry keeps its place in the list after its renderer is gone. It reads the layer it was
    // built with and the default of 10 set above, neither the first order of 7 nor the 11 that the
    // offset gives the living renderer.
    EXPECT_EQ(order.Entries()[1]->SortingLayer(), "Board_Middle");
    EXPECT_EQ(order.Entries()[1]->SortingOrder(), 10);
    EXPECT_EQ(a->SortingOrder(), 11);
}

// A null root is a valid argument and gives an empty list, as does an object without renderers;
// the calls that change layer or order then have nothing to do.
TEST_F(OrderCompTest, AnObjectWithoutRenderersOrNoObjectHasNoEntries) {
    OrderComp none(nullptr);
    none.ToTopLayer(true);
    EXPECT_TRUE(none.Entries().empty());
    OrderComp empty(scene.CreateObject("Empty"));
    empty.SetDefaultOrder(3);
    EXPECT_TRUE(empty.Entries().empty());
}
