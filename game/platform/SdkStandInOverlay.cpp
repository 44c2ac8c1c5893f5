/*
 * Builds two hidden full-screen panels under one canvas when constructed, and afterwards only
 * switches them on and off. A tap runs from a button's listener through a small guarding lambda to
 * the callback the owner supplied. Nothing here hides a panel in answer to a tap, so the owner
 * must call the Show methods itself. The panels are held through refs that are resolved again on
 * each use.
 */
#include "platform/SdkStandInOverlay.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr int kUILayer = 5;
constexpr int kSortingOrder = 100;  // above the game's canvases (0 to 2)

// Every object below the root is made here or through Centred, so the layer and the RectTransform
// are in place before any other component is added.
GameObject* Node(engine::Scene& scene, GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 at,
                 Vector2 size) {
    GameObject* o = scene.CreateObject(name, parent);
    o->SetLayer(kUILayer);
    o->AddComponent<engine::RectTransform>()->SetLayout(anchorMin, anchorMax, at, size, {0.5f, 0.5f});
    return o;
}

GameObject* Centred(engine::Scene& scene, GameObject* parent, const char* name, Vector2 at, Vector2 size) {
    return Node(scene, parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
}

void AddLabel(engine::Scene& scene, GameObject* parent, const std::string& text, int size) {
    // Anchors from 0 to 1 with no offset and no extra size stretch the text over its whole parent,
    // so centred text lands in the middle of a button or title.
    GameObject* o = Node(scene, parent, "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* t = o->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->SetColor(Color::White());
    // The label lies over its button; as a raycast target it could take the tap meant for the
    // button.
    t->raycastTarget = false;
}

// A full-screen dimmed blocker with a centred panel and its title; the buttons are added as
// children of the returned object.
GameObject* Panel(engine::Scene& scene, GameObject* root, const char* name, const std::string& title) {
    // Box, title and later the buttons all hang from this object, so one SetActive on it shows or
    // hides the whole panel.
    GameObject* o = Node(scene, root, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    o->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.6f));
    GameObject* box = Centred(scene, o, "Panel", {0, 0}, {860, 560});
    auto* image = box->AddComponent<engine::Image>();
    image->SetColor(Color(0.16f, 0.2f, 0.3f, 1.0f));
    // Only the visible box gives up touches; the dimmed image behind it stays the blocker.
    image->raycastTarget = false;
    GameObject* titleObject = Centred(scene, o, "Title", {0, 120}, {800, 160});
    AddLabel(scene, titleObject, title, 56);
    o->SetActive(false);
    return o;
}

// Positions count from the panel's centre. Three buttons 240 wide at x -270, 0 and 270 leave gaps
// of 30, and the outer edges at 390 stay inside the box's half width of 430.
void AddButton(engine::Scene& scene, GameObject* panel, const char* name, Vector2 at, const std::string& label, Color color,
               std::function<void()> onClick, engine::LifetimeRef owner) {
    GameObject* o = Centred(scene, panel, name, at, {240, 120});
    o->AddComponent<engine::Image>()->SetColor(color);
    o->AddComponent<engine::Button>()->OnClick().AddListener(std::move(onClick), owner);
    AddLabel(scene, o, label, 48);
}

}  // namespace

SdkStandInOverlay::SdkStandInOverlay(engine::Scene& scene, std::function<void(ExitChoice)> onExit,
                                     std::function<void(VideoChoice)> onVideo) {
    GameObject* root = scene.CreateObject("SdkStandIn");
    root->SetLayer(kUILayer);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    // Without this camera the canvas keeps its default render mode, and the panels are built all
    // the same.
    if (GameObject* cameraObject = scene.Find("/UIRoot/UICamera")) {
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = cameraObject->GetComponent<engine::Camera>();
    }
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<engine::GraphicRaycaster>();
    root_ = root;
    const engine::LifetimeRef owner = life_.Life();  // the buttons call this object

    GameObject* exitDialog = Panel(scene, root, "ExitDialog", "确定要退出游戏吗？");
    // Holds its own copy of the callback, since the constructor's parameter is gone by the time of
    // a tap. Calling an empty std::function would throw, so an owner may pass none and taps then
    // do nothing.
    auto exitWith = [onExit](ExitChoice c) {
        if (onExit) onExit(c);
    };
    AddButton(scene, exitDialog, "Confirm", {-180, -120}, "确定", Color(0.2f, 0.6f, 0.3f, 1.0f), [exitWith] { exitWith(ExitChoice::Confirm); }, owner);
    AddButton(scene, exitDialog, "Cancel", {180, -120}, "取消", Color(0.5f, 0.5f, 0.55f, 1.0f), [exitWith] { exitWith(ExitChoice::Cancel); }, owner);
    exitDialog_ = exitDialog;

    GameObject* video = Panel(scene, root, "Video", "激励视频（模拟）");
    auto videoWith = [onVideo](VideoChoice c) {
        if (onVideo) onVideo(c);
    };
    AddButton(scene, video, "Success", {-270, -120}, "看完了", Color(0.2f, 0.6f, 0.3f, 1.0f), [videoWith] { videoWith(VideoChoice::Success); }, owner);
    AddButton(scene, video, "Fail", {0, -120}, "失败", Color(0.7f, 0.25f, 0.2f, 1.0f), [videoWith] { videoWith(VideoChoice::Fail); }, owner);
    AddButton(scene, video, "Close", {270, -120}, "关闭", Color(0.5f, 0.5f, 0.55f, 1.0f), [videoWith] { videoWith(VideoChoice::Close); }, owner);
    videoPanel_ = video;
}

void SdkStandInOverlay::ShowExitDialog(bool show) {
    // Does nothing when the ref no longer resolves to an object.
    if (GameObject* o = exitDialog_.Get()) o->SetActive(show);
}

void SdkStandInOverlay::ShowVideoPanel(bool show) {
    if (GameObject* o = videoPanel_.Get()) o->SetActive(show);
}

bool SdkStandInOverlay::ExitDialogUp() const {
    GameObject* o = exitDialog_.Get();
    // A panel that is gone counts as not up. The answer is the panel's own active flag, the one
    // ShowExitDialog sets.
    return o && o->ActiveSelf();
}

bool SdkStandInOverlay::VideoPanelUp() const {
    GameObject* o = videoPanel_.Get();
    return o && o->ActiveSelf();
}
