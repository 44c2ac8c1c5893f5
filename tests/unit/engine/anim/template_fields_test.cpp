/*
 * Builds objects from JSON templates and checks what their animation and audio components made of
 * the "fields" they were given. Component types are registered by name first, then a template is
 * parsed and instantiated into a scene, and the resulting components are inspected. The registry
 * and the atlas request handlers are static state shared between tests, so each test takes out
 * what it put in. The cases cover plain values, an inline skeleton whose atlas arrives later, and
 * an inline controller that is refused.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"

using namespace engine;

TEST(AnimAudioTemplateFields, SourcesAndPlayersReadTheirFields) {
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<SkeletalAnimation>("SkeletalAnimation");
    std::string error;
    auto tmpl = ObjectTemplate::Parse("Hero", R"({ "name": "Hero", "components": [
        {"type": "AudioSource", "fields": {"loop": true, "mute": true, "volume": 0.25}},
        {"type": "SkeletalAnimation", "fields": {"skin": "skin_1", "timeScale": 1.5}} ] })", &error);
    ASSERT_TRUE(tmpl) << error;
    Scene scene;
    GameObject* hero = TemplateInstantiator::Instantiate(*tmpl, scene, nullptr, false, &error);
    // Unregistering comes before the assertion on the instance, because a failing ASSERT returns
    // from the test and would leave the types registered for later ones. The object already built
    // keeps its components.
    ComponentRegistry::Unregister("AudioSource");
    ComponentRegistry::Unregister("SkeletalAnimation");
    ASSERT_TRUE(hero) << error;
    auto* source = hero->GetComponent<AudioSource>();
    EXPECT_TRUE(source->Loop());
    EXPECT_TRUE(source->Mute());
    EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
    auto* anim = hero->GetComponent<SkeletalAnimation>();
    EXPECT_EQ(anim->Skin(), "skin_1");
    EXPECT_FLOAT_EQ(anim->TimeScale(), 1.5f);
}

TEST(AnimAudioTemplateFields, InlineSkeletonShowsItsAtlasOnceTheAtlasArrives) {
    ComponentRegistry::Register<SkeletalAnimation>("SkeletalAnimation");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    std::vector<SpriteAtlasManager::AtlasCallback> asked;
    // The handler stores the callbacks instead of answering them, so the test decides when the
    // atlas arrives and in which order the requests are served.
    const int handler = SpriteAtlasManager::AddRequestHandler([&](const std::string& name, SpriteAtlasManager::AtlasCallback cb) {
        if (name == "GoblinAtlas") asked.push_back(std::move(cb));
    });
    std::string error;
    auto tmpl = ObjectTemplate::Parse("Goblin", R"({ "name": "Goblin",
        "components": [ {"type": "SkeletalAnimation", "fields": {"atlas": "GoblinAtlas", "skeleton": {
            "parts": [ {"name": "body", "attachment": "goblin_body"} ],
            "animations": { "idle": { "duration": 1 } } } } } ],
        "children": [ {"name": "body", "components": [ {"type": "SpriteRenderer"} ]} ] })", &error);
    ASSERT_TRUE(tmpl) << error;
    Scene scene;
    LogCapture logs;
    GameObject* first = TemplateInstantiator::Instantiate(*tmpl, scene, nullptr, false, &error);
    GameObject* second = TemplateInstantiator::Instantiate(*tmpl, scene, nullptr, false, &error);
    ASSERT_TRUE(first && second) << error;
    // Two instances of one template make two requests: each component asks for its own atlas, and
    // asked[0] belongs to the first instance, asked[1] to the second.
    ASSERT_EQ(asked.size(), 2u);
    auto* body = first->Find("body")->GetComponent<SpriteRenderer>();
    first->GetComponent<SkeletalAnimation>()->SetAnimation(0, "idle", true);
    EXPECT_FALSE(body->GetSprite());
    EXPECT_EQ(logs.Count(LogLevel::Warning), 0);  // not missing: still on its way

    auto atlas = std::make_shared<SpriteAtlas>("GoblinAtlas", "", std::vector<SpriteAtlas::Frame>{{"goblin_body", {0, 0, 16, 16}}});
    // The second object must be gone before its callback runs; DestroyImmediate does that without
    // waiting for a tick.
    scene.DestroyImmediate(second);
    asked[1](atlas);  // its set is gone with its object: dropped
    asked[0](atlas);
    // The sprite is checked after a tick, which gives the animation the chance to apply the atlas
    // that has just arrived.
    scene.Tick(0.1);
    ASSERT_TRUE(body->GetSprite());
    EXPECT_EQ(body->GetSprite()->Name(), "goblin_body");

    // The handler refers to the local vector of callbacks, so it must not stay registered once the
    // test has returned.
    SpriteAtlasManager::RemoveRequestHandler(handler);
    ComponentRegistry::Unregister("SkeletalAnimation");
    ComponentRegistry::Unregister("SpriteRenderer");
}

TEST(AnimAudioTemplateFields, BadInlineControllerFailsTheInstanceNamingTheField) {
    ComponentRegistry::Register<Animator>("Animator");
    std::string error;
    auto tmpl = ObjectTemplate::Parse("BagUI", R"({ "name": "BagUI",
        "components": [ {"type": "Animator", "fields": {"controller": {"states": [{"name": "a", "clip": "none"}]}}} ] })", &error);
    // Parsing succeeds although the state names a clip that does not exist: the contents of a
    // component's fields are judged when the component is built, not when the template is read.
    ASSERT_TRUE(tmpl) << error;
    Scene scene;
    LogCapture logs;
    EXPECT_FALSE(TemplateInstantiator::Instantiate(*tmpl, scene, nullptr, false, &error));
    ComponentRegistry::Unregister("Animator");
    // The message has to give both the field of the component and the place inside the controller,
    // here the clip of state 0.
    EXPECT_NE(error.find("controller"), std::string::npos) << error;
    EXPECT_NE(error.find("/states/0/clip: no clip 'none'"), std::string::npos) << error;
}
