#include <gtest/gtest.h>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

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
