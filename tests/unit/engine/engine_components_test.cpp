/*
 * Registers the engine's components, parses a JSON template and builds it in a scene, then looks
 * for the named components on the resulting objects. Registration has to come first, since
 * instantiation finds component types by the names in the template.
 */
#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"
#include "engine/ui/Image.h"

using namespace engine;

// Every engine component a template may name is known once the game has registered them.
TEST(EngineComponents, TemplatesCanNameEveryServicesComponents) {
    RegisterEngineComponents();
    RegisterEngineComponents();  // a second start changes nothing
    // One field is given a numeric value and one a boolean; the other components have no fields at
    // all. The child has a rectTransform, on which the Image is placed.
    const char* json = R"({"name": "Root", "components": [
        {"type": "Camera", "fields": {"orthographicSize": 7}},
        {"type": "SpriteRenderer"}, {"type": "AudioSource", "fields": {"loop": true}},
        {"type": "Animator"}, {"type": "SkeletalAnimation"}],
      "children": [{"name": "Ui", "rectTransform": {}, "components": [{"type": "Image"}]}]})";
    std::string error;
    auto tmpl = ObjectTemplate::Parse("Root", json, &error);
    ASSERT_TRUE(tmpl) << error;
    Scene scene;
    // The capture must exist before instantiation so that errors logged on the way are counted at
    // the end.
    LogCapture log;
    GameObject* root = TemplateInstantiator::Instantiate(*tmpl, scene, nullptr, false, &error);
    ASSERT_TRUE(root) << error;
    // Checks that the field reached the component, not merely that the component was created.
    EXPECT_FLOAT_EQ(root->GetComponent<Camera>()->OrthographicSize(), 7);
    EXPECT_NE(root->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_NE(root->GetComponent<AudioSource>(), nullptr);
    EXPECT_NE(root->GetComponent<Animator>(), nullptr);
    EXPECT_NE(root->GetComponent<SkeletalAnimation>(), nullptr);
    EXPECT_NE(root->Find("Ui")->GetComponent<Image>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}
