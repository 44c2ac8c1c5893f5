/*
 * Builds three columns of buttons under one stretched root: screens in the middle, player progress
 * at the left, level results at the right. A click runs a static function that opens a screen
 * through UIManager or HintManager with fixed sample data, or edits PlayerData and asks for a
 * save. AddButton and KeepMenuBelow are shared with other developer panels, so their sizes and
 * ordering rules reach beyond this scene. LateUpdate keeps correcting the order, because the main
 * menu can appear on the canvas after the column.
 */
#include "developer/ScreensScene.h"

#include <string>
#include <vector>

#include "Config/ConfigManger.h"
#include "Config/ConfigRecords.h"
#include "Config/EquipData.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/UIButton.h"
#include "progress/PlayerData.h"
#include "screens/AgeTip.h"
#include "screens/DialogueUI.h"
#include "screens/HintManager.h"
#include "screens/RewardUI.h"
#include "screens/GameEndUI.h"
#include "screens/SettlementUI.h"
#include "screens/SettingUI.h"
#include "tutorial/GuideLineManager.h"

namespace {

constexpr int kUILayer = 5;
constexpr float kButtonWidth = 520.0f, kButtonHeight = 130.0f, kButtonGap = 40.0f;  // canvas units

// Creates the object with its layer and RectTransform and returns the rect, leaving the layout to
// the caller; the object itself is reached through GetGameObject.
engine::RectTransform* AddRect(engine::Scene& scene, engine::GameObject* parent, const char* name) {
    engine::GameObject* o = scene.CreateObject(name, parent);
    o->SetLayer(kUILayer);
    return o->AddComponent<engine::RectTransform>();
}

}  // namespace

// A button of the column: a blue plate with its label (the label never catches touches).
engine::GameObject* ScreensScene::AddButton(engine::Scene& scene, engine::GameObject* column, const char* name, const char* label, float y,
                              void (*action)()) {
    engine::RectTransform* rt = AddRect(scene, column, name);
    rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, y}, {kButtonWidth, kButtonHeight}, {0.5f, 0.5f});
    engine::GameObject* o = rt->GetGameObject();
    o->AddComponent<engine::Image>()->SetColor({0x3A / 255.0f, 0x7B / 255.0f, 0xD5 / 255.0f, 1.0f});
    auto* button = o->AddComponent<UIButton>();
    // Bound to the button's own Life, so the listener does not outlast the object. With a null
    // action the button gets no listener here, and the caller attaches its own behaviour, as Build
    // does for AgeTip.
    if (action) button->OnClick().AddListener(action, o->Life());
    engine::RectTransform* text = AddRect(scene, o, "Label");
    // The label is stretched over its plate, so a caller that resizes the plate afterwards need
    // not resize the label.
    text->SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    auto* t = text->GetGameObject()->AddComponent<engine::Text>();
    t->SetText(label);
    t->SetFontSize(48);
    t->alignment = engine::TextAnchor::MiddleCenter;
    // Touches pass through the text to the plate beneath, which carries the UIButton.
    t->raycastTarget = false;
    return o;
}

void ScreensScene::LateUpdate() { KeepMenuBelow(GetTransform()); }

// Relies on sibling order: a later sibling is drawn above an earlier one. The menu is looked up by
// name among the panel's siblings, and a missing panel, parent or menu leaves everything as it is.
void ScreensScene::KeepMenuBelow(engine::Transform* t) {
    // Only the menu goes below the panel; the screens opened from the panel stay above it.
    engine::Transform* parent = t ? t->GetParent() : nullptr;
    engine::Transform* menu = parent ? parent->Find("MenuUI") : nullptr;
    // Moves the menu only when it lies above the panel, so repeated calls change nothing once the
    // order is right. With the panel at index 0 and the menu at 2, the menu goes to index 0 and
    // the panel moves up to 1.
    if (menu && menu->GetSiblingIndex() > t->GetSiblingIndex()) menu->SetAsFirstSibling();
}

void ScreensScene::Build(engine::Scene& scene) {
    engine::GameObject* canvas = scene.Find("/UIRoot/BottomCanvas");
    if (!canvas) {
        MDebug::LogError("screens scene: no /UIRoot/BottomCanvas");
        return;
    }
    engine::RectTransform* column = AddRect(scene, canvas, "ScreensScene");
    column->SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    column->GetGameObject()->AddComponent<ScreensScene>();

    struct Entry {
        const char* name;
        const char* label;
        void (*action)();
    };
    // A null action marks the entry that works through a component instead of a function; the loop
    // below tests for it.
    const Entry entries[] = {
        {"Hint", "提示", &ScreensScene::ShowHint},
        {"MessageBox", "对话框", &ScreensScene::ShowMessageBox},
        {"Dialogue", "对白", &ScreensScene::ShowDialogue},
        {"Reward", "奖励", &ScreensScene::ShowReward},
        {"AgeTip", "适龄提示", nullptr},
        {"Setting", "设置", &ScreensScene::ShowSetting},
    };
    const float step = kButtonHeight + kButtonGap;
    // Centres the column on the canvas: six entries at a step of 170 start at 170 * 5 / 2 = 425
    // and end at -425.
    float y = step * (static_cast<float>(std::size(entries)) - 1.0f) / 2.0f;
    for (const Entry& e : entries) {
        engine::GameObject* button = AddButton(scene, column->GetGameObject(), e.name, e.label, y, e.action);
        // The notice opens through its component, as a screen template would carry it.
        if (!e.action) button->AddComponent<AgeTip>();
        y -= step;
    }
    // Both side columns hang under the same root as the main one, so KeepMenuBelow orders all
    // three against the menu at once.
    BuildProgressColumn(scene, column->GetGameObject());
    BuildResultButtons(scene, column->GetGameObject());
}

// ---- the progression column: weapons, guide progress and hearts for trying skills in a level

void ScreensScene::BuildProgressColumn(engine::Scene& scene, engine::GameObject* column) {
    struct Entry {
        const char* name;
        const char* label;
        void (*action)();
    };
    const Entry row[] = {
        {"Weapons", "武器一", &ScreensScene::EquipWeapons},
        {"Weapons2", "武器二", &ScreensScene::EquipWeapons2},
        {"GuideDone", "引导完成", &ScreensScene::FinishMainLineGuide},
        {"Hearts1", "体力一", &ScreensScene::SetHeartsToOne},
    };
    // A narrow column left of the screens' column, clear of the menu's bars.
    constexpr float kWidth = 240.0f, kHeight = 110.0f, kGap = 30.0f, kX = -410.0f;
    // Four rows at a step of 140 start at 210 and end at -210. Horizontally the plates span -530
    // to -290, which leaves 30 units before the main column's edge at -260.
    float y = (kHeight + kGap) * (static_cast<float>(std::size(row)) - 1.0f) / 2.0f;
    for (const Entry& e : row) {
        engine::GameObject* button = AddButton(scene, column, e.name, e.label, y, e.action);
        // AddButton places its plate at x = 0 with the standard size, so the layout is set again
        // for the narrow column.
        if (auto* rt = button->GetComponent<engine::RectTransform>())
            rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {kX, y}, {kWidth, kHeight}, {0.5f, 0.5f});
        // The smaller font suits a plate of 240 units instead of 520.
        if (engine::GameObject* label = button->Find("Label"))
            if (auto* text = label->GetComponent<engine::Text>()) text->SetFontSize(40);
        y -= kHeight + kGap;
    }
}

// Works on each id separately: one without a table row is logged and skipped, and the rest still
// go through. Running it twice is harmless to the stock, since owned weapons are not forged again
// and equipped ones are not equipped again.
void ScreensScene::ForgeAndEquip(std::initializer_list<uint32_t> ids) {
    PlayerData* player = PlayerData::Instance();
    if (!player) {
        MDebug::LogError("screens scene: no player data");
        return;
    }
    for (uint32_t id : ids) {
        const auto* row = Config::ConfigManger::Instance().GetData<Config::EquipData>(id);
        if (!row) {
            MDebug::LogError("screens scene: no EquipData row " + std::to_string(id));
            continue;
        }
        // Only a weapon not yet owned gets the table's durability; one already owned keeps its
        // current wear.
        if (!player->HasWeapon(id)) player->CreateWeapon(id, row->Durability);
        if (!player->isUsedWeapon(id)) player->UseWeapon(id);
    }
    // One save request after the loop covers all the weapons.
    player->SaveSoon();
    MDebug::Log("screens scene: weapons equipped");
}

void ScreensScene::EquipWeapons() { ForgeAndEquip({101, 102, 103}); }

// Weapon 103 is in both sets, so after the other button it is already owned and only 104 and 201
// may need forging.
void ScreensScene::EquipWeapons2() { ForgeAndEquip({104, 201, 103}); }

void ScreensScene::FinishMainLineGuide() {
    PlayerData* player = PlayerData::Instance();
    if (!player) return;
    // The progress is held twice, in the player's data and in the running guide manager. Both are
    // set, so that the current session agrees with what is saved.
    player->SetCurMainLineGuideID(static_cast<int>(GuideLineID::End));
    GuideLineManager::Instance().curGuideLineID = GuideLineID::End;
    player->SaveSoon();
    MDebug::Log("screens scene: main-line guides done");
}

void ScreensScene::SetHeartsToOne() {
    PlayerData* player = PlayerData::Instance();
    if (!player) return;
    // ChangeHP takes a difference: with 5 hearts it gets 1 - 5 = -4, and with none it gets +1.
    player->ChangeHP(1 - player->HP());
    player->SaveSoon();
}

// The level result screens' buttons: a narrow column at the right edge, beside the main column.
void ScreensScene::BuildResultButtons(engine::Scene& scene, engine::GameObject* column) {
    constexpr float kX = 400.0f, kWidth = 240.0f, kY = 300.0f;
    struct ResultEntry {
        const char* name;
        const char* label;
        void (*action)();
    };
    const ResultEntry entries[] = {
        {"Win", "胜利", &ScreensScene::ShowWin},
        {"Lose", "失败", &ScreensScene::ShowLose},
        {"End", "通关", &ScreensScene::ShowEnd},
    };
    // The three buttons stand at 300, 130 and -40. Their plates begin at x = 280, 20 units right
    // of the main column's edge.
    float y = kY;
    for (const ResultEntry& e : entries) {
        engine::GameObject* button = AddButton(scene, column, e.name, e.label, y, e.action);
        if (auto* rt = button->GetComponent<engine::RectTransform>()) {
            // Only position and size change; the centred anchors and pivot set by AddButton still
            // hold.
            rt->SetAnchoredPosition({kX, y});
            rt->SetSizeDelta({kWidth, kButtonHeight});
        }
        y -= kButtonHeight + kButtonGap;
    }
}

void ScreensScene::ShowWin() {
    // A first pass that took the chest and the elite, with two materials and a chest picked.
    const std::vector<ResDrop> materials = {{2, 3}, {3, 2}};
    // The arguments go by position, so their order and exact types matter; the chest id is written
    // as uint32_t{1} because a bare 1 would be an int. The last two are the goals held before and
    // after this pass.
    UIManager::Instance().ShowGameUI(SettlementUI::NAME, {true, materials, uint32_t{1}, EGoalCompleteSign::None,
                                                          EGoalCompleteSign::Door | EGoalCompleteSign::Chest | EGoalCompleteSign::Elite});
}

// A loss passes the result flag alone, without drops, chest or goals.
void ScreensScene::ShowLose() { UIManager::Instance().ShowGameUI(SettlementUI::NAME, {false}); }

void ScreensScene::ShowEnd() { UIManager::Instance().ShowGameUI(GameEndUI::NAME); }

void ScreensScene::ShowHint() { HintManager::Instance().ShowHint(kHintText); }

void ScreensScene::ShowMessageBox() {
    // The two callbacks stand in the same order as the two button captions: the first answers 确定,
    // the second 算了.
    HintManager::Instance().ShowMessageBox(
        "体力不足，是否观看视频恢复体力？", [] { MDebug::Log("screens scene: message box answered 确定"); },
        [] { MDebug::Log("screens scene: message box answered 算了"); }, "确定", "算了");
}

void ScreensScene::ShowDialogue() {
    const std::vector<std::string> lines = {"勇士，欢迎来到哥布林森林！", "连起同色的方块，再点击攻击。", "收集材料，去铁匠铺打造武器吧！"};
    UIManager::Instance().ShowGameUI(DialogueUI::NAME, {lines, true});
}

void ScreensScene::ShowReward() {
    // Each ResDrop is an id followed by an amount, so this is 3 of material 1 and 5 of material 2.
    const std::vector<ResDrop> materials = {{1, 3}, {2, 5}};
    const std::vector<ResDrop> chests = {{1, 1}};
    UIManager::Instance().ShowGameUI(RewardUI::NAME, {materials, 2, chests});
}

void ScreensScene::ShowSetting() { UIManager::Instance().ShowGameUI(SettingUI::NAME, {}); }
