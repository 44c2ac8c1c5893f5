/*
 * Builds a demonstration of UI widgets and world objects entirely in code. Build loads the sprites
 * into one Art value and registers the frame atlas, then hands the sprites to the builders, which
 * hang their objects under the scene's canvases and board root. Small helpers create an object,
 * set its layer, give it a RectTransform and add its graphic. The atlas has to be registered
 * before the animator and the skeletal player ask for it by name. Once Build returns, tweens,
 * animators and listeners carry the movement.
 */
#include "developer/WidgetsScene.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SpriteSet.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/system/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "resources/ABSourcePath.h"
#include "resources/ResourceManager.h"

namespace WidgetsScene {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Set on the canvas objects made here; the world objects are not given it.
constexpr int kUILayer = 5;
constexpr const char* kFrameAtlas = "DevAtlas";

// A sprite from the bundles (packed sprites bring their atlas with them); nullptr, logged by the
// resource manager, when it is missing.
std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) {
    // Callers pass paths relative to this root, file extension included.
    return ABSystem::ResourceManager::Instance().LoadResource<engine::Sprite>("Assets/ABResource/" + path);
}

// Canvas units are reference pixels of the 1080 x 1920 design, origin at the canvas centre.
RectTransform* Place(engine::Scene& scene, GameObject* parent, const char* name, Vector2 at, Vector2 size) {
    GameObject* o = scene.CreateObject(name, parent);
    o->SetLayer(kUILayer);
    auto* rt = o->AddComponent<RectTransform>();
    // Anchors and pivot are all at the centre, so `at` is the distance between the two centres and
    // `size` is the real size, whatever the parent measures.
    rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, at, size, {0.5f, 0.5f});
    return rt;
}

// Fills the parent, `inset` canvas units in from each edge.
RectTransform* Fill(engine::Scene& scene, GameObject* parent, const char* name, float inset = 0.0f) {
    GameObject* o = scene.CreateObject(name, parent);
    o->SetLayer(kUILayer);
    auto* rt = o->AddComponent<RectTransform>();
    // With the anchors on opposite corners, the size counts relative to the parent. An inset of 14
    // gives -28, so the 80 unit toggle holds a 52 unit check mark.
    rt->SetLayout({0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset}, {0.5f, 0.5f});
    return rt;
}

// A null sprite is passed on as it is; BuildMotion relies on this for an image whose frames come
// from its animator.
engine::Image* AddImage(GameObject* o, const std::shared_ptr<engine::Sprite>& sprite, Color color = Color::White()) {
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

engine::Image* AddPanel(GameObject* o, const std::shared_ptr<engine::Sprite>& sprite, float border) {
    engine::Image* image = AddImage(o, sprite);
    // Sliced drawing keeps the corners at a fixed size and stretches the parts between them. One
    // border width serves the four edges, so the art needs an even frame.
    image->type = engine::Image::Type::Sliced;
    image->borderLeft = image->borderBottom = image->borderRight = image->borderTop = border;
    return image;
}

engine::Text* AddText(GameObject* o, const std::string& text, int size, engine::TextAnchor alignment,
                      Color color = Color::White()) {
    auto* t = o->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->alignment = alignment;
    t->SetColor(color);
    // Labels lie on top of buttons and rows, so they are kept out of hit tests and the pointer
    // reaches the graphic beneath.
    t->raycastTarget = false;
    return t;
}

engine::Text* Label(engine::Scene& scene, GameObject* parent, const char* name, Vector2 at, Vector2 size, const std::string& text,
                    int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    return AddText(Place(scene, parent, name, at, size)->GetGameObject(), text, fontSize, alignment);
}

// The sprites the builders share. An entry is null when its load failed; the builders pass entries
// on as they are, and only `raw` is dereferenced, so only it is tested first.
struct Art {
    std::shared_ptr<engine::Sprite> button, panel, white, gold, gem, dot, raw;
    std::shared_ptr<engine::Sprite> tiles[3];
};

Art LoadArt() {
    Art a;
    a.button = LoadSprite("Texture/Sprite/UI/btn_blue.png");
    a.panel = LoadSprite("Texture/Sprite/UI/panel_bg.png");
    a.white = LoadSprite("Texture/Sprite/UI/white.png");
    a.dot = LoadSprite("Texture/Sprite/UI/red_point.png");
    a.gold = LoadSprite("Texture/Sprite/Icon/icon_gold.png");
    a.gem = LoadSprite("Texture/Sprite/Icon/icon_gem.png");
    a.raw = LoadSprite("Texture/Raw/dev_pattern.png");
    // The index is also the index of the sorting layer in BuildWorld: red at the bottom, green in
    // the middle, blue on top.
    a.tiles[0] = LoadSprite("Texture/Sprite/Dev/dev_tile_red.png");
    a.tiles[1] = LoadSprite("Texture/Sprite/Dev/dev_tile_green.png");
    a.tiles[2] = LoadSprite("Texture/Sprite/Dev/dev_tile_blue.png");
    return a;
}

// Four states that each show one frame of the frame atlas with a small scale beat, and pass on
// to the next when their clip ends.
std::shared_ptr<const engine::AnimatorController> FrameCycleController() {
    nlohmann::json clips = nlohmann::json::object(), states = nlohmann::json::array();
    for (int i = 0; i < 4; ++i) {
        const std::string name = "frame" + std::to_string(i);
        // Pairs of time and scale: 1 at the start, 1.15 half way and 1 at 0.3 s, the clip's
        // length. Ending on the starting scale lets the next state take over without a jump.
        const nlohmann::json beat = {{0, 1.0}, {0.15, 1.15}, {0.3, 1.0}};
        clips[name] = {{"length", 0.3},
                       {"sprites", {{{"path", ""}, {"keys", {{0, "dev_frame_" + std::to_string(i)}}}}}},
                       {"curves", {{{"path", ""}, {"property", "scale.x"}, {"keys", beat}},
                                   {{"path", ""}, {"property", "scale.y"}, {"keys", beat}}}}};
        // An exit time of 1 is the end of the clip. The remainder closes the ring, as frame3 leads
        // to (3 + 1) % 4 = 0, and one round plays 4 x 0.3 = 1.2 s of clips.
        states.push_back({{"name", name},
                          {"clip", name},
                          {"transitions", {{{"to", "frame" + std::to_string((i + 1) % 4)}, {"exitTime", 1.0}}}}});
    }
    std::string error;
    auto controller = engine::AnimatorController::FromJson("WidgetsFrameCycle", {{"clips", clips}, {"states", states}}, &error);
    // When the description is rejected the reason is logged and the caller gets null.
    if (!controller) engine::Log::Error("widgets: " + error);
    return controller;
}

// One part stepping through the four frames while it bobs, with an "attack" event half way.
std::shared_ptr<const engine::SkeletonData> FrameSkeleton() {
    // The brace depth decides the shape here: the JSON library turns a list of pairs that each
    // begin with a string into an object, and other lists into arrays, so adding or dropping a
    // level changes the document. Frames change every 0.2 s, the last one showing from 0.6 to 0.8.
    // The y move starts and ends at 0, so the looped clip repeats without a jump.
    const nlohmann::json json = {
        {"parts", {{{"name", "body"}, {"attachment", "dev_frame_0"}}}},
        {"events", {"attack"}},
        {"animations",
         {{"cycle",
           {{"duration", 0.8},
            {"parts",
             {{"body",
               {{"attachments", {{0, "dev_frame_0"}, {0.2, "dev_frame_1"}, {0.4, "dev_frame_2"}, {0.6, "dev_frame_3"}}},
                {"moves", {{{"time", 0}, {"y", 0}}, {{"time", 0.4}, {"y", 0.2}}, {{"time", 0.8}, {"y", 0}}}}}}}},
            {"events", {{0.4, "attack"}}}}}}}};
    std::string error;
    auto data = engine::SkeletonData::FromJson("WidgetsFrameSkeleton", json, &error);
    // As with the controller, a failure is logged and comes back as null.
    if (!data) engine::Log::Error("widgets: " + error);
    return data;
}

// The frame atlas, registered with the atlas registry so that sprite sets asking for it by name
// get it at once.
void LoadFrameAtlas() {
    ABSystem::ResourceManager& resources = ABSystem::ResourceManager::Instance();
    resources.AddAtlasToHandler(resources.LoadResource<engine::SpriteAtlas>(ABSourcePath::GetAtlasPath(kFrameAtlas)));
}

// Each call makes a separate set that asks for the atlas by name and does not load it, which is
// why Build calls LoadFrameAtlas first.
std::shared_ptr<engine::SpriteSet> FrameSprites() {
    auto set = std::make_shared<engine::SpriteSet>();
    set->RequestAtlas(kFrameAtlas);
    return set;
}

// Background panel on the bottom canvas, a corner badge on the top canvas.
void BuildBackdrop(engine::Scene& scene, const Art& art) {
    GameObject* bottom = scene.Find("/UIRoot/BottomCanvas");
    // Centred at y 300 and 1280 high, the panel spans y -340 to 940, enough to back everything
    // from the title down to the animator, whose lower edge is at -330. A row added further down
    // would need a taller panel.
    AddPanel(Place(scene, bottom, "Background", {0, 300}, {1040, 1280})->GetGameObject(), art.panel, 12);
    GameObject* top = scene.Find("/UIRoot/TopCanvas");
    RectTransform* badge = Place(scene, top, "Badge", {430, 900}, {180, 70});
    AddImage(badge->GetGameObject(), art.white, {0.75f, 0.2f, 0.2f, 1});
    AddText(Fill(scene, badge->GetGameObject(), "Label")->GetGameObject(), "顶层", 36, engine::TextAnchor::MiddleCenter);
}

void BuildImages(engine::Scene& scene, GameObject* root, const Art& art) {
    engine::Text* title = Label(scene, root, "Title", {0, 850}, {1000, 90}, "<b>控件一览</b>", 64);
    title->GetGameObject()->AddComponent<engine::Outline>()->effectDistance = {3, -3};

    RectTransform* icon = Place(scene, root, "Image", {-380, 690}, {128, 128});
    AddImage(icon->GetGameObject(), art.gold);
    // A loop count of -1 repeats without end. Yoyo plays every second loop backwards, so the icon
    // swells to 1.2 and shrinks back, 1 s for a full beat.
    engine::Tween::Scale(*icon, 1.2f, 0.5f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);

    RectTransform* panel = Place(scene, root, "Panel", {0, 690}, {360, 170});
    AddPanel(panel->GetGameObject(), art.panel, 12);
    // The inset of 16 keeps the text clear of the 12 unit border.
    AddText(Fill(scene, panel->GetGameObject(), "Label", 16)->GetGameObject(), "九宫格面板", 40, engine::TextAnchor::MiddleCenter);

    RectTransform* raw = Place(scene, root, "RawImage", {380, 690}, {220, 110});
    auto* rawImage = raw->GetGameObject()->AddComponent<engine::RawImage>();
    // A raw image takes a texture, not a sprite, so the sprite is tested before its texture is
    // read; without one the image stays as it was made.
    if (art.raw) rawImage->texture = art.raw->GetTexture();

    RectTransform* rich = Place(scene, root, "RichText", {0, 470}, {960, 230});
    // The size and colour given here are the base; the tags override them for the span they
    // enclose, with 52 and 48 in place of 38.
    engine::Text* text = AddText(rich->GetGameObject(),
                                 "<color=#FFD700><size=52><b>富文本</b></size></color>：支持<color=#FF6060>颜色</color>、"
                                 "<size=48>字号</size>和<b>粗体</b>标签，中文在宽度内自动换行，居中对齐，并带有描边。",
                                 38, engine::TextAnchor::UpperCenter);
    text->SetLineSpacing(1.2f);
    auto* outline = rich->GetGameObject()->AddComponent<engine::Outline>();
    outline->effectColor = {0, 0, 0, 0.9f};
    outline->effectDistance = {2, -2};
}

void BuildControls(engine::Scene& scene, GameObject* root, const Art& art) {
    // Button: tints while pressed; a click logs, counts and gives the button a short pulse.
    RectTransform* button = Place(scene, root, "Button", {-250, 270}, {340, 120});
    AddPanel(button->GetGameObject(), art.button, 16);
    AddText(Fill(scene, button->GetGameObject(), "Label")->GetGameObject(), "<b>按钮</b>", 48, engine::TextAnchor::MiddleCenter);
    engine::Text* clicks = Label(scene, root, "ClickCount", {200, 270}, {460, 80}, "还没有点击", 40);
    auto* b = button->GetGameObject()->AddComponent<engine::Button>();
    // The count has to outlast this function, so it lives on the heap and the listener holds it.
    auto count = std::make_shared<int>(0);
    // Tied to the life of the label it writes to, so the listener does not outlive that label.
    b->OnClick().AddListener(
        [button, clicks, count] {
            engine::Log::Info("widgets: button clicked");
            clicks->SetText("已点击 <color=#FFD700><size=52><b>" + std::to_string(++*count) + "</b></size></color> 次");
            // A pulse still under way is ended before the next begins; otherwise quick clicks
            // would start from a part-grown button and the scale could creep.
            engine::Tween::Kill(*button, true);
            // Two yoyo loops make one pulse: up to 1.1 and back again, 0.16 s in all.
            engine::Tween::Scale(*button, 1.1f, 0.08f).SetLoops(2, engine::LoopType::Yoyo);
        },
        clicks->Life());

    // Toggle with its check mark and a label that follows it.
    RectTransform* toggle = Place(scene, root, "Toggle", {-380, 110}, {80, 80});
    AddImage(toggle->GetGameObject(), art.white, {0.85f, 0.85f, 0.85f, 1});
    RectTransform* check = Fill(scene, toggle->GetGameObject(), "Checkmark", 14);
    engine::Image* checkImage = AddImage(check->GetGameObject(), art.white, {0.18f, 0.7f, 0.3f, 1});
    engine::Text* toggleLabel = Label(scene, root, "ToggleLabel", {-230, 110}, {200, 80}, "开关：开", 40);
    auto* t = toggle->GetGameObject()->AddComponent<engine::Toggle>();
    // The toggle shows and hides this graphic with its state, so no listener has to touch the
    // check mark.
    t->graphic = checkImage;
    // Set silently and before the listener is added; the label's first text already reads as on,
    // so the two agree from the start.
    t->SetIsOnWithoutNotify(true);
    t->OnValueChanged().AddListener([toggleLabel](bool on) { toggleLabel->SetText(on ? "开关：开" : "开关：关"); }, toggleLabel->Life());

    // Slider: background, fill and handle, with the value shown beside it.
    RectTransform* slider = Place(scene, root, "Slider", {160, 110}, {420, 36});
    AddImage(slider->GetGameObject(), art.white, {0.3f, 0.3f, 0.35f, 1});
    // The slider moves the anchors of fill and handle within their parents, so each gets an area
    // of its own that stretches with the track.
    RectTransform* fillArea = Fill(scene, slider->GetGameObject(), "Fill Area");
    RectTransform* fill = Fill(scene, fillArea->GetGameObject(), "Fill");
    AddImage(fill->GetGameObject(), art.white, {0.95f, 0.6f, 0.1f, 1});
    RectTransform* handleArea = Fill(scene, slider->GetGameObject(), "Handle Slide Area");
    RectTransform* handle = Fill(scene, handleArea->GetGameObject(), "Handle");
    // The slider pins the handle's horizontal anchors to one point, so 64 is its real width.
    // Vertically it still stretches with the track, 36 + 28 = 64, which makes it square.
    handle->SetSizeDelta({64, 28});
    AddImage(handle->GetGameObject(), art.gold);
    engine::Text* value = Label(scene, root, "SliderValue", {440, 110}, {120, 80}, "", 36);
    auto* s = slider->GetGameObject()->AddComponent<engine::Slider>();
    s->fillRect = fill;
    s->handleRect = handle;
    s->minValue = 0;
    s->maxValue = 100;
    s->wholeNumbers = true;
    s->OnValueChanged().AddListener([value](float v) { value->SetText(std::to_string(static_cast<int>(v))); }, value->Life());
    // Comes last: the range and the whole-number rule have to be in place before the value, and
    // the listener then writes 60 into the label, which starts empty.
    s->SetValue(60);
}

// A scroll view of twenty rows beside a canvas group that fades in and out.
void BuildLists(engine::Scene& scene, GameObject* root, const Art& art) {
    constexpr int kRows = 20;
    constexpr float kRowHeight = 80;
    RectTransform* view = Place(scene, root, "ScrollView", {-250, -80}, {460, 300});
    AddImage(view->GetGameObject(), art.white, {0.08f, 0.08f, 0.12f, 1});
    // Cuts the rows off at the view's edges, since the content is far taller than the view.
    view->GetGameObject()->AddComponent<engine::RectMask2D>();
    GameObject* content = scene.CreateObject("Content", view->GetGameObject());
    content->SetLayer(kUILayer);
    auto* contentRect = content->AddComponent<RectTransform>();
    // Anchors and pivot are on the top edge, so the content hangs down from the top of the view.
    // It is 20 x 80 = 1600 units tall against a view of 300, which leaves 1300 to scroll.
    contentRect->SetLayout({0, 1}, {1, 1}, {0, 0}, {0, kRows * kRowHeight}, {0.5f, 1});
    for (int i = 0; i < kRows; ++i) {
        GameObject* row = scene.CreateObject("Row" + std::to_string(i), content);
        row->SetLayer(kUILayer);
        // A row is 72 high in a slot of 80, with 4 free above and below: row 1 runs from -84 to
        // -156. It is 20 narrower than the content, 440 units in a view of 460.
        row->AddComponent<RectTransform>()->SetLayout({0, 1}, {1, 1}, {0, -i * kRowHeight - 4}, {-20, kRowHeight - 8}, {0.5f, 1});
        AddImage(row, art.white, i % 2 ? Color{0.25f, 0.3f, 0.45f, 1} : Color{0.3f, 0.38f, 0.55f, 1});
        RectTransform* dot = Place(scene, row, "Icon", {0, 0}, {44, 44});
        // Replaces the centred layout from Place: the icon now hangs on the row's left edge with
        // its centre 40 units in, whatever the row's width.
        dot->SetLayout({0, 0.5f}, {0, 0.5f}, {40, 0}, {44, 44}, {0.5f, 0.5f});
        AddImage(dot->GetGameObject(), art.dot)->raycastTarget = false;
        RectTransform* label = Fill(scene, row, "Label");
        // The label is 80 narrower than the row and shifted 40 to the right. In a row of 440 it
        // runs from 80 to the right edge, clear of the icon, which ends at 62.
        label->SetLayout({0, 0}, {1, 1}, {40, 0}, {-80, 0}, {0.5f, 0.5f});
        AddText(label->GetGameObject(), "第 " + std::to_string(i + 1) + " 行", 36, engine::TextAnchor::MiddleLeft);
    }
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = contentRect;
    scroll->horizontal = false;

    RectTransform* group = Place(scene, root, "FadingGroup", {250, -80}, {420, 300});
    // A group's alpha applies to its children as well, so one tween fades the panel, the label and
    // the gem together.
    auto* canvasGroup = group->GetGameObject()->AddComponent<engine::CanvasGroup>();
    AddPanel(group->GetGameObject(), art.panel, 12);
    Label(scene, group->GetGameObject(), "Label", {0, 80}, {380, 70}, "画布组淡入淡出", 38);
    AddImage(Place(scene, group->GetGameObject(), "Gem", {0, -40}, {110, 110})->GetGameObject(), art.gem);
    // The getter supplies the starting alpha and the setter receives each step, so the group
    // swings between its first alpha and 0.15, 1.2 s each way.
    engine::Tween::ToMember(*canvasGroup, &engine::CanvasGroup::Alpha, &engine::CanvasGroup::SetAlpha, 0.15f, 1.2f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

// A dot moving to and fro, and the state-machine animator cycling frames beside it.
void BuildMotion(engine::Scene& scene, GameObject* root, const Art& art) {
    RectTransform* mover = Place(scene, root, "Mover", {-470, -280}, {56, 56});
    AddImage(mover->GetGameObject(), art.dot);
    // Only x is animated, from -470 to 180, so the dot stays on its line and turns back well
    // before the animator, whose left edge is at 330.
    engine::Tween::AnchorPosX(*mover, 180, 1.5f).SetEase(engine::Ease::InOutQuad).SetLoops(-1, engine::LoopType::Yoyo);

    RectTransform* animated = Place(scene, root, "Animator", {380, -280}, {100, 100});
    AddImage(animated->GetGameObject(), nullptr);
    auto* animator = animated->GetGameObject()->AddComponent<engine::Animator>();
    // The clips name their frames only as strings; this set supplies the sprites for those names.
    animator->SetSprites(FrameSprites());
    animator->SetController(FrameCycleController());
}

// Under the board camera (100 pixels per unit, below the UI panel): three overlapping tiles, one
// per board sorting layer (the top layer in front), a rotating tile, the skeletal-clip player and
// a world text label.
void BuildWorld(engine::Scene& scene, const Art& art) {
    if (GameObject* cameraObject = scene.Find("/Main Camera"))
        if (auto* camera = cameraObject->GetComponent<engine::Camera>()) {
            // The orthographic size is half the visible height, so the view is 9.6 units tall.
            camera->SetOrthographicSize(4.8f);
            camera->SetBackgroundColor({0.1f, 0.12f, 0.16f, 1});
        }
    // The local positions below count from this object, so moving it shifts the whole world part
    // together.
    GameObject* world = scene.CreateObject("WidgetsWorld", scene.Find("/BoardRoot"));
    const char* layers[] = {"Board_Bottom", "Board_Middle", "Board_Top"};
    // Made in reverse order of drawing, so only the sorting layers put them in order.
    for (int i = 2; i >= 0; --i) {
        GameObject* tile = scene.CreateObject(layers[i], world);
        // Each tile lies 0.45 further right and 0.3 lower than the one before, from (-2, -3) for
        // the bottom layer to (-1.1, -3.6) for the top one.
        tile->GetTransform()->SetLocalPosition({-2.0f + i * 0.45f, -3.0f - i * 0.3f, 0});
        auto* r = tile->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(art.tiles[i]);
        // One string serves as both object name and sorting layer, so renaming an entry of the
        // table changes the drawing order too.
        r->SetSortingLayerName(layers[i]);
    }
    GameObject* spinner = scene.CreateObject("Spinner", world);
    spinner->GetTransform()->SetLocalPosition({2.0f, -3.0f, 0});
    auto* spin = spinner->AddComponent<engine::SpriteRenderer>();
    spin->SetSprite(art.tiles[1]);
    spin->SetSortingLayerName("Board_Middle");
    // Beyond360 keeps the full turn, which the shortest way round would reduce to no movement.
    // Linear easing and incremental loops join the turns without a pause or a snap back.
    engine::Tween::LocalRotate(*spinner->GetTransform(), 360, 2.0f, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);

    GameObject* player = scene.CreateObject("SkeletalPlayer", world);
    player->GetTransform()->SetLocalPosition({0.4f, -3.0f, 0});
    // The name matches the part "body" in FrameSkeleton; change the two together.
    GameObject* body = scene.CreateObject("body", player);
    body->AddComponent<engine::SpriteRenderer>()->SetSortingLayerName("Board_Top");
    auto* skeletal = player->AddComponent<engine::SkeletalAnimation>();
    skeletal->SetSprites(FrameSprites());
    skeletal->SetSkeletonData(FrameSkeleton());
    // "cycle" is an animation of the data set just before, so the order of these calls matters.
    // The last argument makes it loop.
    skeletal->SetAnimation(0, "cycle", true);

    GameObject* label = scene.CreateObject("WorldLabel", world);
    label->GetTransform()->SetLocalPosition({0, -4.3f, 0});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->SetText("世界文字 123");
    text->SetFontSize(40);
    text->SetCharacterSize(0.1f);
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    text->SetColor({1, 0.95f, 0.6f, 1});
    text->SetSortingLayerName("Board_Top");
}

}  // namespace

void Build(engine::Scene& scene) {
    // Comes first, since the loads below go through this manager.
    ABSystem::ResourceManager::Instance().Initialize();
    const Art art = LoadArt();
    LoadFrameAtlas();
    BuildBackdrop(scene, art);
    GameObject* widgets = scene.CreateObject("Widgets", scene.Find("/UIRoot/MiddleCanvas"));
    widgets->SetLayer(kUILayer);
    // The root fills the canvas and so shares its centre, which makes the offsets given to Place
    // count from the canvas centre.
    widgets->AddComponent<RectTransform>()->SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    BuildImages(scene, widgets, art);
    BuildControls(scene, widgets, art);
    BuildLists(scene, widgets, art);
    BuildMotion(scene, widgets, art);
    BuildWorld(scene, art);
    engine::Log::Info("widgets: scene ready");
}

}  // namespace WidgetsScene
