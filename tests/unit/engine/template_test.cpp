/*
 * Loads object templates from fixture asset bundles, builds live objects from them in a scene, and
 * checks which component classes, values and positions come out. Component names in a template are
 * turned into objects through factories in a static registry. That registry outlives each test, so
 * a test registers what its template needs, instantiates, and unregisters before it looks at the
 * result.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Scene.h"
#include "engine/system/Log.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

class TestRect : public Transform {
public:
    TestRect() = default;
    Vector2 anchorMax, sizeDelta;
    // No test calls this directly. Instantiation has to, or the anchor and size checked below
    // would not match the template.
    void ReadFields(const TemplateFields& f) {
        anchorMax = f.Vec2("anchorMax");
        sizeDelta = f.Vec2("sizeDelta");
    }
    std::string TypeName() const override { return "RectTransform"; }
    ENGINE_CLONEABLE(TestRect)

protected:
    // Hidden from outside code, so a copy is made only from within the class or one derived from
    // it, and it carries both rect values along.
    TestRect(const TestRect&) = default;
};

// Fills the component names whose behaviour does not matter here.
class Dummy : public Component {};

// Gives null when the bundle does not load. The bundle pointer ends with this call, and the tests
// go on with the template alone.
std::shared_ptr<ObjectTemplate> Fixture(const char* bundle, const char* name) {
    auto b = AssetBundle::LoadFromFile(std::filesystem::path(PB_BINARY_DIR) / "testdata/abfixture/AssetBundles" / bundle);
    return b ? b->LoadAsset<ObjectTemplate>(name) : nullptr;
}

}  // namespace

TEST(TemplateInstantiator, RegisteredRectTransformGetsTheRectValues) {
    ComponentRegistry::Register<TestRect>(ComponentRegistry::kRectTransform);
    ComponentRegistry::Register("TestImage", [] { return std::unique_ptr<Component>(new Dummy()); });
    ComponentRegistry::Register("TestButton", [] { return std::unique_ptr<Component>(new Dummy()); });
    auto panel = Fixture("prefab_ui_testpanel", "Prefab/UI/TestPanel.prefab");
    ASSERT_TRUE(panel);
    Scene scene;
    GameObject* root = TemplateInstantiator::Instantiate(*panel, scene);
    // Unregistering comes before the checks on the result, because a failed ASSERT leaves the test
    // at once and would hand these factories on to later tests.
    ComponentRegistry::Unregister(ComponentRegistry::kRectTransform);
    ComponentRegistry::Unregister("TestImage");
    ComponentRegistry::Unregister("TestButton");
    ASSERT_TRUE(root);
    auto* rect = dynamic_cast<TestRect*>(root->GetTransform());
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->anchorMax, Vector2(1, 1));
    // The registered class must serve child objects as well as the root.
    auto* content = dynamic_cast<TestRect*>(root->Find("Content")->GetTransform());
    ASSERT_TRUE(content);
    EXPECT_EQ(content->sizeDelta, Vector2(600, 400));
}

TEST(TemplateInstantiator, WorldOrLocalPlacementOfTheRoot) {
    ComponentRegistry::Register("TestImage", [] { return std::unique_ptr<Component>(new Dummy()); });
    auto tile = Fixture("prefab_level", "Prefab/Level/Tile.prefab");
    ASSERT_TRUE(tile);
    Scene scene;
    GameObject* parent = scene.CreateObject("P");
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    // The template places its root at (1, 2, 0) and the parent stands at x = 10. With true, that
    // is a world position and x stays 1; with false it is local to the parent, so x becomes 10 + 1
    // = 11.
    GameObject* world = TemplateInstantiator::Instantiate(*tile, scene, parent, true);
    GameObject* local = TemplateInstantiator::Instantiate(*tile, scene, parent, false);
    ComponentRegistry::Unregister("TestImage");
    ASSERT_TRUE(world && local);
    EXPECT_EQ(world->GetTransform()->Position(), Vector3(1, 2, 0));
    EXPECT_EQ(local->GetTransform()->Position(), Vector3(11, 2, 0));
    EXPECT_EQ(local->GetTransform()->LocalScale(), Vector3(2, 2, 1));
}

TEST(TemplateInstantiator, UnloadedTemplateMakesNothing) {
    auto b = AssetBundle::LoadFromFile(std::filesystem::path(PB_BINARY_DIR) / "testdata/abfixture/AssetBundles/prefab_level");
    auto door = b->LoadAsset<ObjectTemplate>("Prefab/Level/Door.prefab");
    // The test still holds the template, so the pointer stays valid, but its contents are gone.
    b->Unload(true);
    Scene scene;
    LogCapture log;
    EXPECT_EQ(TemplateInstantiator::Instantiate(*door, scene), nullptr);
    EXPECT_TRUE(log.Contains("template 'Door': object 'Door': the template was unloaded"));
    // The failure must not leave a half-built object in the scene.
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(TemplateInstantiator, RectTransformByDefault) {
    // Nothing is registered for the rect transform here, so the engine's own class must be used.
    ComponentRegistry::Register("TestImage", [] { return std::unique_ptr<Component>(new Dummy()); });
    ComponentRegistry::Register("TestButton", [] { return std::unique_ptr<Component>(new Dummy()); });
    auto panel = Fixture("prefab_ui_testpanel", "Prefab/UI/TestPanel.prefab");
    Scene scene;
    GameObject* root = TemplateInstantiator::Instantiate(*panel, scene);
    ComponentRegistry::Unregister("TestImage");
    ComponentRegistry::Unregister("TestButton");
    ASSERT_TRUE(root);
    // The path goes down two levels, from the root to Content and then to Ok.
    auto* ok = dynamic_cast<RectTransform*>(root->Find("Content/Ok")->GetTransform());
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->SizeDelta(), Vector2(160, 64));
    EXPECT_EQ(ok->AnchoredPosition(), Vector2(0, -120));
}
