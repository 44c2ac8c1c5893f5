/*
 * Takes screens through load, show, close and destroy, keyed by name across a table of views, a
 * table of logic objects and a list of shown names. Showing finds or creates both halves, then
 * ShowUI raises the view and calls the logic object. Closing hands the logic object a callback,
 * which hides the view and drops the name once the close has completed; destroying is a close
 * whose callback tears both halves down. Initialize has to run first, since no view can be loaded
 * without the canvases. Operations that call into screens hold a CallScope, so retired logic
 * objects outlive the callbacks running in them.
 */
#include "framework/screens/UIManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/states/MDebug.h"
#include "framework/screens/UIBase.h"
#include "resources/ObjectManager.h"

namespace {

void LogTaggedError(const std::string& msg) { MDebug::LogError(std::string("[") + UIManager::TAG + "] " + msg); }
void LogTaggedWarning(const std::string& msg) { MDebug::LogWarning(std::string("[") + UIManager::TAG + "] " + msg); }

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

engine::GameObject* InstanceView(const std::string& path, engine::Transform* parent) {
    return ABSystem::ObjectManager::Instance().Instantiate(path, parent->GetGameObject(), false, EAllocType::Persistent);
}

}  // namespace

// Counts the manager calls on the stack; the outermost one frees retired logic objects, so a screen
// may destroy itself from inside its own callbacks.
class UIManager::CallScope {
public:
    explicit CallScope(UIManager& m) : m_(m) { ++m_.callDepth_; }
    ~CallScope() {
        // Nested calls only move the count: a close made from inside a show takes it 1, 2, 1, 0,
        // and the retired objects are freed at the 0.
        if (--m_.callDepth_ == 0) m_.retired_.clear();
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    UIManager& m_;
};

UIManager::UIManager() : viewLoader_(InstanceView), life_(std::make_unique<engine::Lifetime>()) {}

UIManager::~UIManager() = default;

std::string UIManager::ViewAssetPath(const std::string& name) { return "Assets/ABResource/Prefab/UI/" + name + ".prefab"; }

void UIManager::Initialize() {
    CallScope scope(*this);
    // A new run in the same process starts without screens: the old views went with their scene.
    for (auto& [name, ui] : _openedView) retired_.push_back(std::move(ui));
    _openedView.clear();
    _mViewDic.clear();
    _showingView.clear();
    _currentView_Name.clear();
    shownHistory_.clear();
    // Replacing the lifetime ends the old one, so a close callback still pending from the previous
    // run finds it dead and returns before touching the emptied tables.
    life_ = std::make_unique<engine::Lifetime>();
    engine::Scene* scene = engine::Scene::Current();
    engine::GameObject* root = scene ? scene->Find("/UIRoot") : nullptr;
    if (!root) {
        LogTaggedError("the screen root /UIRoot is not in the scene");
        return;
    }
    // Each missing child is logged by itself and gives a null reference, so the canvases that were
    // found can still be used.
    auto child = [&](const char* name) -> engine::Transform* {
        engine::GameObject* obj = root->Find(name);
        if (!obj) LogTaggedError(std::string("/UIRoot has no ") + name);
        return obj ? obj->GetTransform() : nullptr;
    };
    _bottomUITransform = child("BottomCanvas");
    _midUITransform = child("MiddleCanvas");
    _topUITransform = child("TopCanvas");
    engine::Transform* camera = child("UICamera");
    _uiCamera = camera ? camera->GetComponent<engine::Camera>() : nullptr;
}

engine::Transform* UIManager::BottomCanvas() const { return _bottomUITransform.Get(); }
engine::Transform* UIManager::MiddleCanvas() const { return _midUITransform.Get(); }
engine::Transform* UIManager::TopCanvas() const { return _topUITransform.Get(); }
engine::Camera* UIManager::UICamera() const { return _uiCamera.Get(); }

// A value that matches no case gives null, which LoadView reports as an error and LoadedInCanvas
// treats as a canvas without screens.
engine::Transform* UIManager::CanvasOf(EUICanvas canvas) const {
    switch (canvas) {
        case EUICanvas::Bottom: return BottomCanvas();
        case EUICanvas::Middle: return MiddleCanvas();
        case EUICanvas::Top: return TopCanvas();
    }
    return nullptr;
}

engine::GameObject* UIManager::GetView(const std::string& name) const {
    auto it = _mViewDic.find(name);
    return it == _mViewDic.end() ? nullptr : it->second.Get();
}

UIBase* UIManager::GetUIByName(const std::string& name) const {
    auto it = _openedView.find(name);
    return it == _openedView.end() ? nullptr : it->second.get();
}

bool UIManager::IsUIOpened(const std::string& name) const { return GetUIByName(name) && GetView(name); }
bool UIManager::IsUILoad(const std::string& name) const { return GetView(name) != nullptr; }
bool UIManager::IsTheUIShowing(const std::string& name) const { return Contains(_showingView, name); }

// A name the registry cannot make leaves no entry in the table, so a later call tries again.
UIBase* UIManager::GetGameUI(const std::string& name) {
    if (UIBase* ui = GetUIByName(name)) return ui;
    std::unique_ptr<UIBase> made = _getUIClass.GetUIClass(name);
    if (!made) return nullptr;
    UIBase* raw = made.get();
    _openedView[name] = std::move(made);
    return raw;
}

void UIManager::RemoveShowing(const std::string& name) { std::erase(_showingView, name); }

// Ownership moves but the object does not, so a raw pointer taken beforehand stays valid until the
// outermost CallScope ends. Call this only while a scope is held.
void UIManager::Retire(const std::string& name) {
    auto it = _openedView.find(name);
    if (it == _openedView.end()) return;
    retired_.push_back(std::move(it->second));
    _openedView.erase(it);
}

// The path depends on which half exists. Both present is a plain re-show; a view alone gets a new
// logic object; a logic object alone is discarded and the screen is loaded afresh, as it is when
// neither exists. All paths but the first pass isNew as true, because the new logic object still
// has to be bound to its view.
void UIManager::ShowGameUI(const std::string& name, const UIArgs& args) {
    CallScope scope(*this);
    engine::GameObject* view = GetView(name);
    UIBase* ui = GetUIByName(name);
    if (view && ui) {
        ShowUI(name, view, ui, false, args);
        return;
    }
    if (view) {
        ui = GetGameUI(name);
        if (!ui) {
            LogTaggedError("The name of the UIClass [ " + name + " ] is not exist");
            return;
        }
        // The name may still be listed from an earlier show. Left there, it would send ShowUI into
        // its already-showing branch and InitializeUI would be skipped.
        RemoveShowing(name);
        ShowUI(name, view, ui, true, args);
        return;
    }
    if (ui) {
        LogTaggedWarning("The conflict in viewDic&uiDic.Skip...");
        UIBase* stale = ui;
        Retire(name);
        // Called after Retire, so a lookup of this name from inside DestoryUI no longer finds the
        // stale object, which itself stays alive in retired_.
        stale->DestoryUI();
    }
    RemoveShowing(name);
    ui = GetGameUI(name);
    if (!ui) {
        LogTaggedError("The name of the UIClass [ " + name + " ] is not exist");
        return;
    }
    // When loading fails, null is passed on and ShowUI logs it and stops. The logic object stays
    // in the table, so the next ShowGameUI for this name takes the conflict path above.
    view = LoadView(name, *ui);
    ShowUI(name, view, ui, true, args);
}

engine::GameObject* UIManager::LoadView(const std::string& name, UIBase& ui) {
    const EUICanvas canvas = ui.GetUICanvas();
    engine::Transform* parent = CanvasOf(canvas);
    if (!parent) {
        LogTaggedError("no canvas " + std::to_string(static_cast<int>(canvas)) + " for the screen " + name);
        return nullptr;
    }
    engine::GameObject* view = viewLoader_ ? viewLoader_(ViewAssetPath(name), parent) : nullptr;
    if (!view) return nullptr;
    view->SetName(name);
    // A raycaster is added only together with a canvas created here; a prefab that brings its own
    // Canvas is left as it is.
    if (!view->GetComponent<engine::Canvas>()) {
        view->AddComponent<engine::Canvas>();
        if (!view->GetComponent<engine::GraphicRaycaster>()) view->AddComponent<engine::GraphicRaycaster>();
    }
    view->SetActive(false);
    if (!GetView(name)) _mViewDic[name] = view;
    return view;
}

void UIManager::ShowUI(const std::string& name, engine::GameObject* view, UIBase* ui, bool isNew, const UIArgs& args) {
    if (!view || !ui) {
        LogTaggedError("The Game view/ui [ " + name + " ] is not exist");
        return;
    }
    view->GetTransform()->SetAsLastSibling();
    _currentView_Name = name;
    // A screen that is already showing is still raised and made current, but its ShowUI runs again
    // only with CanOpenRepeat set. The same applies during a close animation, when the name is
    // still listed.
    if (IsTheUIShowing(name)) {
        if (ui->CanOpenRepeat) ui->ShowUI(args);
        return;
    }
    view->SetActive(true);
    // Listed before the callbacks run, so a screen that closes itself from InitializeUI or ShowUI
    // is already found as showing and the close takes effect.
    _showingView.push_back(name);
    if (!Contains(shownHistory_, name)) shownHistory_.push_back(name);
    if (isNew) ui->InitializeUI(view->GetTransform());
    ui->ShowUI(args);
}

void UIManager::CloseGameUI(const std::string& name, UIAction done) {
    CallScope scope(*this);
    if (!IsTheUIShowing(name)) return;
    UIBase* ui = GetUIByName(name);
    if (!ui) {
        // A shown name always has its logic object; without one there is nothing to run.
        RemoveShowing(name);
        return;
    }
    // The view is captured as a reference and looked up again in the callback, because an animated
    // close can finish many frames later.
    engine::Ref<engine::GameObject> view = GetView(name);
    engine::LifetimeRef alive = life_->Life();
    ui->CloseUI([this, alive, name, view, done = std::move(done)] {
        // Has to come before any use of the captured manager pointer, since the manager itself may
        // be gone by then.
        if (!alive.Alive()) return;
        // An animated close calls back after the outer scope has ended, so the callback needs a
        // scope of its own. The name is dropped before `done` runs, so `done` already sees the
        // screen as not showing and may show it again.
        CallScope inner(*this);
        if (engine::GameObject* v = view.Get()) v->SetActive(false);
        RemoveShowing(name);
        if (done) done();
    });
}

void UIManager::DestoryGameUI(const std::string& name) {
    CallScope scope(*this);
    if (!GetView(name)) {
        LogTaggedWarning("The viewDic has no view named [ " + name + " ]");
        return;
    }
    // The teardown sits in the close callback, so an animated screen keeps its view and logic
    // object until the animation ends.
    CloseGameUI(name, [this, name] {
        if (UIBase* ui = GetUIByName(name)) {
            Retire(name);
            // The logic object is torn down first, while its view is still in the table for
            // DestoryUI to use.
            ui->DestoryUI();
        }
        engine::GameObject* view = GetView(name);
        _mViewDic.erase(name);
        if (view && view->GetScene()) view->GetScene()->Destroy(view);
    });
}

// A screen belongs to a canvas only when its view is a direct child of it. Names come out in the
// map's sorted order, not in the order shown.
std::vector<std::string> UIManager::LoadedInCanvas(EUICanvas canvas, bool shownOnly) const {
    engine::Transform* parent = CanvasOf(canvas);
    std::vector<std::string> names;
    for (const auto& [name, ref] : _mViewDic) {
        engine::GameObject* view = ref.Get();
        if (!view || !parent || view->GetTransform()->GetParent() != parent) continue;
        if (shownOnly && !IsTheUIShowing(name)) continue;
        names.push_back(name);
    }
    return names;
}

void UIManager::CloseAllGameUIInCanvas(EUICanvas canvas) {
    CallScope scope(*this);
    for (const std::string& name : LoadedInCanvas(canvas, true)) CloseGameUI(name);
}

void UIManager::CloseAllGameUI() {
    CallScope scope(*this);
    // Copied because a close that completes at once erases its name from _showingView during the
    // loop.
    const std::vector<std::string> shown = _showingView;
    for (const std::string& name : shown) CloseGameUI(name);
}

void UIManager::DestroyAllGameUIInCanvas(EUICanvas canvas) {
    CallScope scope(*this);
    for (const std::string& name : LoadedInCanvas(canvas, false)) DestoryGameUI(name);
}

void UIManager::DestroyAllGameUI() {
    CallScope scope(*this);
    std::vector<std::string> names;
    for (const auto& [name, view] : _mViewDic) names.push_back(name);
    for (const std::string& name : names) DestoryGameUI(name);
}
