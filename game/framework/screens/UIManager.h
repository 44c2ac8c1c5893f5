#pragma once
// Opens and closes every screen by its class name. A screen is a view (a scene object instanced
// once from "Assets/ABResource/Prefab/UI/{name}.prefab" under one of the three canvases of
// "/UIRoot", named after the screen, kept for the whole run and only shown and hidden) and a logic
// object of the screen's class (UIBase) that binds the view and holds the behaviour.
//
// A screen counts as showing (IsTheUIShowing) from its show until its close has completed, which
// for an animated screen is the end of its close animation. Main thread only; any screen callback
// may open or close screens (the lists are walked as copies, and a destroyed logic object is freed
// only once no manager call is running).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/screens/EUICanvas.h"
#include "framework/screens/IUIBase.h"
#include "framework/states/Singleton.h"
#include "framework/screens/UIManager_GetUIClass.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

class UIBase;

class UIManager : public Singleton<UIManager> {
public:
    // The screen manager's log tag.
    static constexpr const char* TAG = "UIManager";

    // Makes a screen's view: instances the template at `assetPath` under `parent` (local placement,
    // allocation class Persistent). nullptr when it cannot.
    using ViewLoader = std::function<engine::GameObject*(const std::string& assetPath, engine::Transform* parent)>;

    UIManager();
    ~UIManager() override;

    // Finds "/UIRoot" with "BottomCanvas", "MiddleCanvas", "TopCanvas" and "UICamera" in the
    // current scene (an error for each one missing). Called again (a new run in the same process),
    // it forgets every screen of the old scene; their close completions no longer run.
    void Initialize() override;

    // Shows the screen, loading it on first use.
    void ShowGameUI(const std::string& name, const UIArgs& args = {});
    // Closes a shown screen; `done` runs once it has closed. Nothing (and no `done`) when the screen
    // is not shown.
    void CloseGameUI(const std::string& name, UIAction done = nullptr);
    // From the show until the close has completed (during a close animation too).
    bool IsTheUIShowing(const std::string& name) const;

    engine::Transform* BottomCanvas() const;
    engine::Transform* MiddleCanvas() const;
    engine::Transform* TopCanvas() const;
    engine::Camera* UICamera() const;

    // Closes the screen if it is shown, then destroys its logic object and its view. A screen that
    // is not shown is not destroyed; one never loaded gives a warning.
    void DestoryGameUI(const std::string& name);
    void CloseAllGameUIInCanvas(EUICanvas canvas);
    void CloseAllGameUI();
    void DestroyAllGameUIInCanvas(EUICanvas canvas);
    void DestroyAllGameUI();
    bool IsTheUICurrent(const std::string& name) const { return _currentView_Name == name; }
    bool IsUIOpened(const std::string& name) const;
    bool IsUILoad(const std::string& name) const;
    UIBase* GetUIByName(const std::string& name) const;
    int ShowingViewCount() const { return static_cast<int>(_showingView.size()); }
    // The shown screens, in the order they were shown.
    const std::vector<std::string>& ShowingViews() const { return _showingView; }
    // Every screen shown at least once during the run, in order of first show.
    const std::vector<std::string>& ShownHistory() const { return shownHistory_; }

    // The view of the screen, when loaded.
    engine::GameObject* GetView(const std::string& name) const;
    UIFramework::Internal::UIManager_GetUIClass& ClassRegistry() { return _getUIClass; }
    // Replaces how views are made (tests); the default instances through ObjectManager.
    void SetViewLoader(ViewLoader loader) { viewLoader_ = std::move(loader); }
    // The asset path of a screen's view.
    static std::string ViewAssetPath(const std::string& name);

private:
    class CallScope;
    friend class UIManagerTestAccess;

    UIBase* GetGameUI(const std::string& name);
    engine::Transform* CanvasOf(EUICanvas canvas) const;
    // Brings a screen up; `isNew` runs InitializeUI first.
    void ShowUI(const std::string& name, engine::GameObject* view, UIBase* ui, bool isNew, const UIArgs& args);
    engine::GameObject* LoadView(const std::string& name, UIBase& ui);
    void RemoveShowing(const std::string& name);
    // Takes a logic object out of the table; it is freed when no manager call is running.
    void Retire(const std::string& name);
    std::vector<std::string> LoadedInCanvas(EUICanvas canvas, bool shownOnly) const;

    std::map<std::string, engine::Ref<engine::GameObject>> _mViewDic;
    std::map<std::string, std::unique_ptr<UIBase>> _openedView;
    std::vector<std::string> _showingView;
    std::string _currentView_Name;
    engine::Ref<engine::Transform> _bottomUITransform, _midUITransform, _topUITransform;
    engine::Ref<engine::Camera> _uiCamera;
    UIFramework::Internal::UIManager_GetUIClass _getUIClass;

    ViewLoader viewLoader_;
    std::vector<std::string> shownHistory_;
    std::vector<std::unique_ptr<UIBase>> retired_;
    int callDepth_ = 0;
    // Close completions that outlive this manager do nothing.
    std::unique_ptr<engine::Lifetime> life_;
};
