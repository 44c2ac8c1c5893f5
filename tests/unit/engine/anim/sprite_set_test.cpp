/*
 * Follows atlas sprites, looked up by frame name, to the components that draw them. The first test
 * drives SpriteRenderers through a skeleton with a skin and an attachment timeline; the second
 * drives a UI Image through an Animator clip. Both take their frames from the same small goblin
 * set and move the animation with explicit Step times, so the keys that apply can be worked out
 * from the numbers.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// No frame here is called "sword". The skeleton test depends on that: the attachment shows a
// picture through its skin, and gives a warning without it.
std::shared_ptr<const SpriteSet> GoblinSprites() {
    SpriteAtlas atlas("GoblinAtlas", "", {{"goblin_body", {0, 0, 32, 32}}, {"goblin_hit", {32, 0, 32, 32}}, {"sword_gold", {0, 32, 8, 32}}});
    auto set = std::make_shared<SpriteSet>();
    set->AddAtlas(atlas);
    return set;
}

}  // namespace

TEST(SpriteSetTest, SkeletonPartsShowAtlasSpritesOnTheirRenderers) {
    std::string error;
    auto data = SkeletonData::FromJson("goblin", nlohmann::json::parse(R"({
      "parts": [ {"name": "body", "attachment": "goblin_body"}, {"name": "sword", "attachment": "sword"} ],
      "skins": { "skin_gold": { "sword": {"sword": "sword_gold"} } },
      "animations": { "attack": { "duration": 1, "parts": { "body": { "attachments": [[0, "goblin_body"], [0.5, "goblin_hit"]] },
                                                           "sword": { "attachments": [[0, "sword"], [0.5, null]] } } } } })"),
                                       &error);
    ASSERT_TRUE(data) << error;
    Scene scene;
    GameObject* root = scene.CreateObject("Goblin");
    // The child objects carry the names of the skeleton's parts, which is how a part finds its
    // renderer.
    auto* body = scene.CreateObject("body", root)->AddComponent<SpriteRenderer>();
    auto* sword = scene.CreateObject("sword", root)->AddComponent<SpriteRenderer>();
    auto* anim = root->AddComponent<SkeletalAnimation>();
    anim->SetSkeletonData(data);
    // This skin maps the attachment "sword" to the frame "sword_gold"; the body has no entry in it
    // and keeps using its attachment name as the frame name.
    anim->SetSkin("skin_gold");
    anim->SetSprites(GoblinSprites());
    ASSERT_TRUE(body->GetSprite());
    EXPECT_EQ(body->GetSprite()->Name(), "goblin_body");
    EXPECT_EQ(body->GetSprite()->AtlasName(), "GoblinAtlas");
    EXPECT_EQ(body->GetSprite()->Rect(), (PixelRect{0, 0, 32, 32}));
    ASSERT_TRUE(sword->GetSprite());
    EXPECT_EQ(sword->GetSprite()->Name(), "sword_gold");
    anim->SetAnimation(0, "attack", false);
    // 0.6 is past the keys at 0.5, so the body changes to its second frame and the sword's null
    // key takes its sprite away.
    anim->Step(0.6f);
    EXPECT_EQ(body->GetSprite()->Name(), "goblin_hit");
    EXPECT_FALSE(sword->GetSprite());  // hidden
    LogCapture logs;
    anim->SetSkin("default");  // "sword" is in no skin and not in the set
    anim->SetAnimation(0, "attack", false);
    // The skin change and the restart together may log this just once.
    EXPECT_EQ(logs.Count(LogLevel::Warning, "skeleton 'goblin' on /Goblin/sword: no sprite 'sword' in its sprite set"), 1);
}

TEST(SpriteSetTest, AnimatorSwapsTheSpriteOfAUiImage) {
    std::string error;
    auto controller = AnimatorController::FromJson("star", nlohmann::json::parse(R"({
      "clips": { "Open": { "length": 0.4, "sprites": [ {"keys": [[0, ""], [0.2, "goblin_hit"]]} ] } },
      "states": [ {"name": "Idle"}, {"name": "Open", "clip": "Open"} ] })"),
                                                   &error);
    ASSERT_TRUE(controller) << error;
    Scene scene;
    GameObject* star = scene.CreateObject("Star");
    auto* image = star->AddComponent<Image>();
    auto* animator = star->AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetSprites(GoblinSprites());
    animator->Play("Open");
    // Play applies the key at time 0 by itself, before a Step, and that key leaves the image
    // disabled.
    EXPECT_FALSE(image->Enabled());
    // 0.3 lies after the key at 0.2 and before the clip's end at 0.4, so the second key is in
    // force and turns the image back on.
    animator->Step(0.3f);
    EXPECT_TRUE(image->Enabled());
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->Name(), "goblin_hit");
}
