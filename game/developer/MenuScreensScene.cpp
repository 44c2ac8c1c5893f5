/*
 * Builds a column of buttons on the bottom canvas, each bound to a static function that either
 * opens a screen through UIManager or changes the player's data. The buttons and the ordering
 * against the main menu are borrowed from ScreensScene, so a change to AddButton or KeepMenuBelow
 * shows here too. The static actions need no instance; the component itself is there for its
 * LateUpdate.
 */
#include "developer/MenuScreensScene.h"

#include <string>

#include "developer/ScreensScene.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "progress/PlayerData.h"
#include "screens/BagUI.h"
#include "screens/ChestPavilionUI.h"
#include "screens/InnUI.h"
#include "screens/SmithyUI.h"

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
    // Anchors at opposite corners with zero size stretch the column over the whole canvas, so the
    // buttons' heights are measured from the canvas centre.
    column->AddComponent<engine::RectTransform>()->SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    column->AddComponent<MenuScreensScene>();
    // The steps run from 170 down to -680. With plates 130 high, a step of 170 leaves 40 units
    // between neighbours.
    ScreensScene::AddButton(scene, column, "Chests", "三个宝箱", kButtonStep, &MenuScreensScene::AddChests);
    ScreensScene::AddButton(scene, column, "ChestPavilion", "宝箱阁", 0.0f, &MenuScreensScene::ShowChestPavilion);
    ScreensScene::AddButton(scene, column, "Inn", "客栈", -kButtonStep, &MenuScreensScene::ShowInn);
    ScreensScene::AddButton(scene, column, "Sample", "样例数据", -2 * kButtonStep, &MenuScreensScene::GiveSample);
    ScreensScene::AddButton(scene, column, "Smithy", "铁匠铺", -3 * kButtonStep, &MenuScreensScene::ShowSmithy);
    ScreensScene::AddButton(scene, column, "Bag", "背包", -4 * kButtonStep, &MenuScreensScene::ShowBag);
}

void MenuScreensScene::LateUpdate() { ScreensScene::KeepMenuBelow(GetTransform()); }

void MenuScreensScene::AddChests() {
    if (PlayerData* player = PlayerData::Instance())
        for (uint32_t id : {1u, 2u, 3u}) player->AddChest(id);
}

void MenuScreensScene::ShowChestPavilion() { UIManager::Instance().ShowGameUI(ChestPavilionUI::NAME); }

void MenuScreensScene::ShowInn() { UIManager::Instance().ShowGameUI(InnUI::NAME); }

void MenuScreensScene::GiveSample() {
    PlayerData* player = PlayerData::Instance();
    if (!player) return;
    const int counts[] = {12, 25, 7, 3, 0, 4, 2, 1};  // materials 1..8
    // Material ids start at 1 and the array at 0, hence id - 1. The zero for material 5 is
    // skipped, so no empty grant is made.
    for (uint32_t id = 1; id <= 8; ++id)
        if (counts[id - 1] > 0) player->ObtainSource(id, counts[id - 1]);
    player->CreateWeapon(101, 3);
    player->CreateWeapon(103, 5);
    for (uint32_t id : {101u, 103u})
        if (!player->isUsedWeapon(id)) player->UseWeapon(id);
    // ChangeWeaponDurability takes a difference, not a target: with 5 left, 2 - 5 passes -3 and
    // leaves 2.
    player->ChangeWeaponDurability(103, 2 - player->GetWeaponDurability(103));
    MDebug::Log("menu-screens scene: sample stock given");
}

void MenuScreensScene::ShowSmithy() { UIManager::Instance().ShowGameUI(SmithyUI::NAME); }

void MenuScreensScene::ShowBag() { UIManager::Instance().ShowGameUI(BagUI::NAME, UIArgs{std::string("MenuUI")}); }
