// Real drawing on SDL's offscreen video driver with the software renderer: a sprite, Chinese
// world text, the grey material and a darkening mask, read back from a screenshot.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "support/PngWriter.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Darkens the whole screen but a circle, as the tutorial mask does (world units are pixels here:
// it is drawn in the overlay pass).
class MaskOverlay final : public Component, public IRenderable {
public:
    MaterialPtr material = Material::Create("Mat_Circle", MaterialShader::MaskCircle);
    int SortingLayerValue() const override { return 0; }
    int SortingOrder() const override { return 0; }
    bool IsDrawnBy(const Camera* camera) const override { return camera == nullptr; }
    void Render(RenderContext& ctx) override {
        ctx.FillRect(nullptr, Rect(0, 0, 540, 960), {0, 0, 0, 0.8f}, material.get(), "mask");
    }
};

class RenderE2eTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        PlatformConfig pc;
        pc.videoDriver = "offscreen";
        std::string error;
        platform = CreatePlatform(pc, &error);
        ASSERT_TRUE(platform) << error;
        Screen::SetSize(platform->Width(), platform->Height());
        render = RenderSystem::Create(*platform, RenderConfig{}, &error);
        ASSERT_TRUE(render) << error;
        render->Attach(scene);
    }
    void TearDown() override {
        render.reset();
        platform.reset();
        Screen::Reset();
    }
    test::Screenshot Shot() {
        const auto path = dir.path() / "shot.png";
        EXPECT_TRUE(render->SaveScreenshot(path.string()));
        test::Screenshot px(path);
        EXPECT_NE(px.s, nullptr) << IMG_GetError();
        return px;
    }

    test::TempDir dir;
    Scene scene;
    std::unique_ptr<IPlatform> platform;
    std::unique_ptr<RenderSystem> render;
};

}  // namespace

TEST_F(RenderE2eTest, SpriteTextGreyAndMaskShowInTheScreenshot) {
    EXPECT_STREQ(render->Backend().Name(), "sdl-software");
    ASSERT_EQ(render->Backend().OutputWidth(), 540);

    GameObject* camObj = scene.CreateObject("Main Camera");
    camObj->GetTransform()->SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->SetOrthographicSize(4.8f);  // 100 pixels per unit
    cam->SetBackgroundColor({0, 0, 0.5f, 1});

    GameObject* red = scene.CreateObject("red");
    red->GetTransform()->SetLocalPosition({-1.5f, 3, 0});
    auto* rs = red->AddComponent<SpriteRenderer>();
    rs->SetSprite(std::make_shared<Sprite>("red", test::SolidPng(64, 64, {255, 0, 0, 255}), PixelRect{0, 0, 64, 64}, ""));

    GameObject* green = scene.CreateObject("green");
    green->GetTransform()->SetLocalPosition({1.5f, 3, 0});
    auto* gs = green->AddComponent<SpriteRenderer>();
    gs->SetSprite(std::make_shared<Sprite>("green", test::SolidPng(64, 64, {0, 200, 0, 255}), PixelRect{0, 0, 64, 64}, ""));
    gs->SetMaterial(Material::Create("MatGray", MaterialShader::Grey));

    // An opaque image drawn half transparent still blends.
    GameObject* faded = scene.CreateObject("faded");
    faded->GetTransform()->SetLocalPosition({0, 1.5f, 0});
    auto* fs = faded->AddComponent<SpriteRenderer>();
    fs->SetSprite(std::make_shared<Sprite>("white", test::SolidPng(32, 32, {255, 255, 255, 255}), PixelRect{0, 0, 32, 32}, ""));
    fs->SetColor({1, 1, 1, 0.5f});

    GameObject* label = scene.CreateObject("label");
    label->GetTransform()->SetLocalPosition({0, -2, 0});
    auto* text = label->AddComponent<TextMesh>();
    text->SetText("\xE4\xB8\xAD\xE6\x96\x87\xE6\xB5\x8B\xE8\xAF\x95");  // 中文测试
    text->SetFontSize(64);
    text->SetCharacterSize(0.1f);

    scene.Tick(1.0 / 60);
    {
        test::Screenshot px = Shot();
        ASSERT_NE(px.s, nullptr);
        EXPECT_EQ(px.s->w, 540);
        EXPECT_EQ(px.s->h, 960);
        const SDL_Color bg = px.At(20, 20), r = px.At(120, 180), g = px.At(420, 180);
        EXPECT_EQ(bg.b, 128);
        EXPECT_EQ(bg.r, 0);
        EXPECT_EQ(r.r, 255);
        EXPECT_EQ(r.g, 0);
        EXPECT_NEAR(g.r, g.g, 2);  // grey
        EXPECT_NEAR(g.g, g.b, 2);
        EXPECT_GT(g.g, 60);
        const SDL_Color f = px.At(270, 330);
        EXPECT_NEAR(f.r, 128, 3);
        EXPECT_NEAR(f.b, 191, 3);
        // The text band around y = 680 holds bright pixels; the CJK glyphs are wide and dense.
        int bright = 0, minX = 540, maxX = 0;
        for (int y = 640; y < 720; ++y)
            for (int x = 0; x < 540; ++x)
                if (px.At(x, y).r > 200 && px.At(x, y).g > 200) {
                    ++bright;
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                }
        EXPECT_GT(bright, 800);
        EXPECT_GT(maxX - minX, 200);  // four glyphs of 64 px
        EXPECT_LT(std::abs((minX + maxX) / 2 - 270), 20);
    }

    // A circular hole at the red sprite, everything else darkened.
    GameObject* maskObj = scene.CreateObject("mask");
    auto* mask = maskObj->AddComponent<MaskOverlay>();
    mask->material->SetVector("_Center", {120, 960 - 180, 0, 0});
    mask->material->SetFloat("_Radius", 60);
    auto* sdl = dynamic_cast<SdlRenderBackend*>(&render->Backend());
    ASSERT_NE(sdl, nullptr);
    const size_t cached = sdl->CachedTextCount();
    scene.Tick(1.0 / 60);
    EXPECT_EQ(sdl->CachedTextCount(), cached);  // the label was not rendered again
    {
        test::Screenshot px = Shot();
        ASSERT_NE(px.s, nullptr);
        EXPECT_EQ(px.At(120, 180).r, 255);     // inside the hole
        EXPECT_LT(px.At(420, 180).g, 40);      // darkened
        EXPECT_LT(px.At(20, 20).b, 40);
        EXPECT_LT(px.At(120, 300).b, 40);      // just below the hole
    }
}

TEST_F(RenderE2eTest, TexturesOutlivingTheRendererAreHarmless) {
    auto sprite = std::make_shared<Sprite>("s", test::SolidPng(8, 8, {1, 2, 3, 255}), PixelRect{0, 0, 8, 8}, "");
    auto grey = Material::Create("MatGray", MaterialShader::Grey);
    GameObject* camObj = scene.CreateObject("cam");
    camObj->AddComponent<Camera>();
    auto* r = scene.CreateObject("s")->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetMaterial(grey);  // makes the grey variant too
    scene.Tick(1.0 / 60);
    ASSERT_TRUE(sprite->GetTexture());
    render.reset();       // the renderer goes first ...
    scene.Tick(1.0 / 60); // ... nothing draws, nothing breaks
    sprite.reset();       // ... then the texture
    r->SetSprite(nullptr);
}
