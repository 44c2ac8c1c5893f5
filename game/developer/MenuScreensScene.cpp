#include "developer/MenuScreensScene.h"

#include "developer/ScreensScene.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "progress/PlayerData.h"
#include "screens/ChestPavilionUI.h"
#include "screens/InnUI.h"

namespace {
constexpr int kUILayer = 5;
constexpr float kButtonStep = 170.0f;  // canvas units between the buttons' centres
}  // namespace

void MenuScreensScene::Build(engine::Scene& scene) {
    engine::GameObject* canvas = scene.Find("/UIRoot/BottomCanvas");
    if (!canvas) {
        MDebug::LogError("menu-screens scene: no /UIRoot/BottomCanvas");
        return;
    }
    engine::GameObject* column = scene.CreateObject("MenuScreensScene", canvas);
    column->SetLayer(kUILayer);
    column->AddComponent<engine::RectTransform>()->SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    column->AddComponent<MenuScreensScene>();
    ScreensScene::AddButton(scene, column, "Chests", "三个宝箱", kButtonStep, &MenuScreensScene::AddChests);
    ScreensScene::AddButton(scene, column, "ChestPavilion", "宝箱阁", 0.0f, &MenuScreensScene::ShowChestPavilion);
    ScreensScene::AddButton(scene, column, "Inn", "客栈", -kButtonStep, &MenuScreensScene::ShowInn);
}

void MenuScreensScene::AddChests() {
    if (PlayerData* player = PlayerData::Instance())
        for (uint32_t id : {1u, 2u, 3u}) player->AddChest(id);
}

void MenuScreensScene::ShowChestPavilion() { UIManager::Instance().ShowGameUI(ChestPavilionUI::NAME); }

void MenuScreensScene::ShowInn() { UIManager::Instance().ShowGameUI(InnUI::NAME); }
