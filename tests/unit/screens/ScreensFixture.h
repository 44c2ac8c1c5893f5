#pragma once
// The game's scene with a developer scene ("screens" unless a fixture names another), headless on
// a stepped clock (1/60 s a frame): open screens, tap their objects by path, read what they show.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/screens/UIManager.h"
#include "framework/states/GameEntry.h"
#include "support/GameServices.h"
#include "support/TempDir.h"

namespace test {

class ScreensFixture : public ::testing::Test {
protected:
    // The developer scene the game starts in.
    virtual std::string DeveloperScene() const { return "screens"; }
    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
        oldContent_ = engine::Paths::ContentPath();
        engine::Paths::SetContentPath(PB_CONTENT_DIR);
        engine::Settings::Use(&store);
        scene_ = std::make_unique<engine::Scene>();
        GameEntry::Options o;
        o.headless = true;
        o.developerScene = DeveloperScene();
        ASSERT_TRUE(GameEntry::Start(*scene_, platform_, o, nullptr));
        Frames(1);
    }
    void TearDown() override {
        GameEntry::Stop(*scene_);
        scene_.reset();
        ReleaseGameServices();
        engine::Input::Reset();
        engine::Time::Reset();
        engine::Settings::Use(nullptr);
        engine::Paths::SetContentPath(oldContent_);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Input::BeginFrame();
            scene_->Tick(1.0 / 60);
        }
    }
    // Steps whole frames until at least `seconds` of game time have passed.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // An object of a screen's view ("" for the view itself).
    engine::GameObject* Obj(const std::string& screen, const std::string& child = "") {
        engine::GameObject* view = UIManager::Instance().GetView(screen);
        if (!view || child.empty()) return view;
        return view->Find(child);
    }
    template <class T>
    T* Get(const std::string& screen, const std::string& child) {
        engine::GameObject* o = Obj(screen, child);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // A tap at the centre of the object: down in one frame, up in the next.
    void Tap(engine::GameObject* o) {
        ASSERT_NE(o, nullptr);
        auto p = engine::RectTransformUtility::ScreenCenterOf(*o);
        ASSERT_TRUE(p);
        engine::Input::BeginFrame();
        engine::Input::PushPointer(engine::PointerPhase::Down, p->x, p->y, 0);
        scene_->Tick(1.0 / 60);
        engine::Input::BeginFrame();
        engine::Input::PushPointer(engine::PointerPhase::Up, p->x, p->y, 0);
        scene_->Tick(1.0 / 60);
    }
    void TapPath(const std::string& path) { Tap(scene_->Find(path)); }
    bool Showing(const std::string& screen) { return UIManager::Instance().IsTheUIShowing(screen); }
    bool Active(const std::string& screen, const std::string& child) {
        engine::GameObject* o = Obj(screen, child);
        return o && o->ActiveInHierarchy();
    }

    engine::LogCapture log;
    TempDir dir;
    engine::SettingsStore store{dir.path() / "settings.json"};
    engine::NullPlatform platform_{{}};
    std::unique_ptr<engine::Scene> scene_;
    std::filesystem::path oldContent_;
};

}  // namespace test
