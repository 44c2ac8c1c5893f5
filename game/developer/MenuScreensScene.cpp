#include "developer/MenuScreensScene.h"

#include <string>

#include "developer/ScreensScene.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "progress/PlayerData.h"

void MenuScreensScene::Build(engine::Scene& scene) {
    engine::GameObject* canvas = scene.Find("/UIRoot/BottomCanvas");
    if (!canvas) {
        MDebug::LogError("menu-screens scene: no /UIRoot/BottomCanvas");
        return;
    }
    engine::GameObject* column = scene.CreateObject("MenuScreensScene", canvas);
    column->SetLayer(5);
    column->AddComponent<engine::RectTransform>()->SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    column->AddComponent<MenuScreensScene>();
    ScreensScene::AddButton(scene, column, "Sample", "样例数据", 170.0f, &MenuScreensScene::GiveSample);
    ScreensScene::AddButton(scene, column, "Smithy", "铁匠铺", 0.0f, &MenuScreensScene::ShowSmithy);
    ScreensScene::AddButton(scene, column, "Bag", "背包", -170.0f, &MenuScreensScene::ShowBag);
}

void MenuScreensScene::GiveSample() {
    PlayerData* player = PlayerData::Instance();
    if (!player) return;
    const int counts[] = {12, 25, 7, 3, 0, 4, 2, 1};  // materials 1..8
    for (uint32_t id = 1; id <= 8; ++id)
        if (counts[id - 1] > 0) player->ObtainSource(id, counts[id - 1]);
    player->CreateWeapon(101, 3);
    player->CreateWeapon(103, 5);
    for (uint32_t id : {101u, 103u})
        if (!player->isUsedWeapon(id)) player->UseWeapon(id);
    player->ChangeWeaponDurability(103, 2 - player->GetWeaponDurability(103));
    MDebug::Log("menu-screens scene: sample stock given");
}

void MenuScreensScene::ShowSmithy() { UIManager::Instance().ShowGameUI("SmithyUI"); }

void MenuScreensScene::ShowBag() { UIManager::Instance().ShowGameUI("BagUI", UIArgs{std::string("MenuUI")}); }
