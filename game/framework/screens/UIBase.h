#pragma once
// A screen's logic object. The screen manager calls the four template operations; screens
// override only the On... operations, the two animation operations and GetUICanvas.
//
// Every screen comes in two classes:
//   - the binding class `XxxUIBase : public UIBase` overrides GetUICanvas and OnInitialize, where
//     it binds the view's named children by fixed paths (Bind below);
//   - the screen class `XxxUI : public XxxUIBase` holds the behaviour, calls the base first in its
//     overrides, registers what it needs while shown (bus listeners, timers, tweens) in OnShow
//     under ShownLife(), declares `static constexpr const char* NAME = "XxxUI"`, and gets one line
//     in the screen table (game/screens/ScreenTable.cpp). Nothing is removed by hand in OnClose:
//
//       MessageCenter::AddListener(MessageID::UI_TEST_1, Callback<>(this, &TestUI::EvntHandler1).Under(ShownLife()));
//
// ShownLife() is one owner for a showing: CloseUI releases it right after OnClose (before the close
// animation), and every ShowUI starts a fresh one, so a screen shown again while shown does not
// register twice. A logic object is a tracked engine object, so bus listeners and timers registered
// with it as target (or under Life()) stop running once the screen is destroyed; registrations for
// the screen's whole life (button clicks bound in OnInitialize) go under Life().
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/screens/EUICanvas.h"
#include "framework/screens/IUIBase.h"

class UIBase : public IUIBase, public engine::Tracked {
public:
    static constexpr const char* NAME = "UIBase";

    UIBase() = default;
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;

    // Showing the screen while it is shown runs ShowUI again (only the main-line guide sets it).
    bool CanOpenRepeat = false;

    // OnInitialize(root).
    void InitializeUI(engine::Transform* root) override;
    // OnShow(args), then DoShowAnimation.
    void ShowUI(const UIArgs& args) override;
    // OnClose, then DoCloseAnimation(done).
    void CloseUI(UIAction done) override;
    // OnDestory.
    void DestoryUI() override;

    virtual EUICanvas GetUICanvas() { return EUICanvas::Middle; }
    virtual void DoShowAnimation() {}
    // Runs `done` at once in the base.
    virtual void DoCloseAnimation(UIAction done);

    virtual void OnInitialize(engine::Transform* root);
    virtual void OnShow(const UIArgs&) {}
    virtual void OnClose() {}
    virtual void OnDestory() {}

    // The screen's name (its class name), as the manager knows it; set before InitializeUI.
    const std::string& ScreenName() const { return screenName_; }
    void SetScreenName(std::string name) { screenName_ = std::move(name); }
    // The root of the view, once initialised; nullptr when the view is gone.
    engine::Transform* Root() const { return root_.Get(); }
    // The owner of what the screen registers while shown (see above); dead once the screen closes.
    engine::LifetimeRef ShownLife() const { return shownLife_.Life(); }

protected:
    // The object at `path` below `root` ("Content/Button"); an error naming the screen and the
    // path when there is none.
    engine::GameObject* BindObject(engine::Transform* root, std::string_view path) const;
    // The T on the object at `path` below `root`; an error naming the screen, the path and the
    // type when the object or the component is missing.
    template <class T>
    T* Bind(engine::Transform* root, std::string_view path) const {
        engine::GameObject* obj = BindObject(root, path);
        if (!obj) return nullptr;
        T* t = obj->GetComponent<T>();
        if (!t) LogMissingComponent(path, typeid(T));
        return t;
    }
    // Screens taller than twice their width pull their "Content" child in by 90 units of height.
    void FitContentToTallScreen(engine::Transform* root) const;

private:
    void LogMissingComponent(std::string_view path, const std::type_info& type) const;

    std::string screenName_;
    engine::Ref<engine::Transform> root_;
    engine::Lifetime shownLife_;
};
