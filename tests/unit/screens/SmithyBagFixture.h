#pragma once
// The game's scene headless (ScreensFixture) with the player's saves in a directory of their own,
// a level-pass table the test fills, the guide manager's calls recorded, and the screens not built
// yet as plain stand-ins: the openers the bag may close ("MenuUI", "LevelUI") and the main-line
// guide screen ("MainLineGuideUI", which some screens ask about).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Config/EquipData.h"
#include "engine/system/FileSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screens/UIBase.h"
#include "progress/PlayerData.h"
#include "progress/ProgressLinks.h"
#include "resources/ObjectManager.h"
#include "tutorial/GuideLineManager.h"
#include "unit/screens/ScreensFixture.h"

namespace test {

class SmithyBagFixture : public ScreensFixture {
protected:
    // Screens not built yet; the inn and the chest pavilion are the real screens.
    static constexpr const char* kOpeners[] = {"MenuUI", "LevelUI", "MainLineGuideUI"};

    void SetUp() override {
        savedPath_ = engine::Paths::PersistentDataPath();
        engine::Paths::SetPersistentDataPath(saves_.path());
        ScreensFixture::SetUp();
        ProgressLinks::SetLevelPassQuery([this](int id) { return passed.count(id) != 0; });
        GuideLineManager::SetRecorder([this](const GuideLineCall& c) { guideCalls.push_back(c.ToString()); });
        GuideLineManager::Instance().curGuideLineID = GuideLineID::End;
        UIManager& ui = UIManager::Instance();
        for (const char* name : kOpeners) {
            realClasses_[name] = ui.ClassRegistry().Find(name);
            ui.ClassRegistry().Register(name, [] { return std::unique_ptr<UIBase>(new UIBase); });
        }
        ui.SetViewLoader([](const std::string& path, engine::Transform* parent) -> engine::GameObject* {
            for (const char* name : kOpeners)
                if (path == UIManager::ViewAssetPath(name)) {
                    engine::GameObject* o = parent->GetGameObject()->GetScene()->CreateObject(name, parent->GetGameObject());
                    o->AddComponent<engine::RectTransform>();
                    return o;
                }
            return TemplateView(path, parent);
        });
        Frames(2);
    }
    void TearDown() override {
        UIManager& ui = UIManager::Instance();
        // The real screens come back for the tests that run after this one in the same process.
        for (const char* name : kOpeners) {
            if (UIFramework::Internal::UIFactory& real = realClasses_[name]) ui.ClassRegistry().Register(name, std::move(real));
            else ui.ClassRegistry().Unregister(name);
        }
        ui.SetViewLoader(&TemplateView);
        GuideLineManager::SetRecorder(nullptr);
        GuideLineManager::Instance().curGuideLineID = GuideLineID::GuideLineLevel1;
        ScreensFixture::TearDown();
        ProgressLinks::Reset();
        engine::Paths::SetPersistentDataPath(savedPath_);
    }

    // The screen manager's own way of making a view.
    static engine::GameObject* TemplateView(const std::string& path, engine::Transform* parent) {
        return ABSystem::ObjectManager::Instance().Instantiate(path, parent->GetGameObject(), false, EAllocType::Persistent);
    }
    PlayerData& Player() { return *PlayerData::Instance(); }
    // Sets a material's count.
    void SetSource(uint32_t id, int count) {
        Player().ConsumeSource(id, Player().GetSourceNum(id));
        if (count > 0) Player().ObtainSource(id, count);
    }
    void Forge(uint32_t id, int durability) {
        Player().CreateWeapon(id, 1);
        Player().ChangeWeaponDurability(id, durability - Player().GetWeaponDurability(id));
    }
    void Open(const std::string& screen, const UIArgs& args = {}) {
        UIManager::Instance().ShowGameUI(screen, args);
        Frames(40);  // open animation and the buttons' first cooldown
    }
    void TapChild(const std::string& screen, const std::string& child) {
        engine::GameObject* o = Obj(screen, child);
        ASSERT_NE(o, nullptr) << screen << "/" << child;
        Tap(o);
        Frames(20);
    }
    // A tap at the left edge of the screen, at half its height (outside the screens' panels).
    void TapLeftEdge() {
        auto centre = engine::RectTransformUtility::ScreenCenterOf(*Obj("BagUI", "BGMask"));
        ASSERT_TRUE(centre);
        for (auto phase : {engine::PointerPhase::Down, engine::PointerPhase::Up}) {
            engine::Input::BeginFrame();
            engine::Input::PushPointer(phase, 4.0f, centre->y, 0);
            scene_->Tick(1.0 / 60);
        }
        Frames(20);
    }
    std::string TextOf(const std::string& screen, const std::string& child) {
        auto* t = Get<engine::Text>(screen, child);
        return t ? t->GetText() : "<no text>";
    }

    std::set<int> passed;
    std::vector<std::string> guideCalls;
    TempDir saves_;
    std::filesystem::path savedPath_;
    std::map<std::string, UIFramework::Internal::UIFactory> realClasses_;  // what the stand-ins replaced
};

}  // namespace test
