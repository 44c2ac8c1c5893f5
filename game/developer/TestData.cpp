/*
 * Offers a panel of buttons and two input fields for granting items, opening result screens,
 * checking level drops and resetting the guide. The static operations look up table rows and
 * change PlayerData without needing a panel, which lets GMConfig call them as well; the member
 * functions feed them from the component's fields or the typed input. A file-wide pointer names
 * the current panel, and each click goes through it. Build must set that pointer before it adds
 * the input fields, because they are stored through it.
 */
#include "developer/TestData.h"

#include <charconv>
#include <vector>

#include "Config/ChapterData.h"
#include "Config/ChestData.h"
#include "Config/ConfigManger.h"
#include "Config/ConfigRecords.h"
#include "Config/EquipData.h"
#include "board/BoardEnums.h"
#include "board/LevelData.h"
#include "developer/DeveloperPanel.h"
#include "developer/GMConfig.h"
#include "developer/ScreensScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/system/DateTime.h"
#include "engine/ui/InputField.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/UIButton.h"
#include "progress/PlayerData.h"
#include "screens/HintManager.h"
#include "screens/RewardUI.h"
#include "screens/SettlementUI.h"
#include "tutorial/GuideLineManager.h"

namespace {

// Set by Build and cleared when that panel is destroyed; it does not own the component.
TestData* g_testData = nullptr;

// A whole number of the field's text; anything else (or nothing) counts as 0.
template <class T>
T ParseField(const engine::Ref<engine::InputField>& field) {
    // The zero covers a field that was never assigned.
    T value = 0;
    if (!field) return value;
    const std::string& text = field->GetText();
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12" gives 12, while "12a", an empty text and a number too
    // large for T give 0. For an unsigned T a minus sign also gives 0.
    return ec == std::errc() && end == text.data() + text.size() ? value : T{0};
}

// Logs the missing player in one place, so callers only test the pointer and return.
PlayerData* Player() {
    PlayerData* player = PlayerData::Instance();
    if (!player) MDebug::LogError("test data: no player data");
    return player;
}

}  // namespace

TestData* TestData::Current() { return g_testData; }

void TestData::OnDestroy() {
    // The comparison keeps an older panel's destruction from clearing the pointer to a newer one.
    if (g_testData == this) g_testData = nullptr;
}

void TestData::LateUpdate() { ScreensScene::KeepMenuBelow(GetTransform()); }

void TestData::Build(engine::Scene& scene) {
    engine::GameObject* panel = DeveloperPanel::Make(scene, "/UIRoot/MiddleCanvas", "TestData");
    if (!panel) return;
    g_testData = panel->AddComponent<TestData>();
    GMConfig::AddToMain(scene);
    struct Entry {
        const char* name;
        const char* label;
        void (TestData::*op)();
    };
    static constexpr Entry kEntries[] = {
        {"AddSource", "添加材料", &TestData::AddSource},
        {"SubSource", "扣除材料", &TestData::SubSource},
        {"AddWeapon", "添加武器", &TestData::AddWeapon},
        {"AddChest", "添加宝箱", &TestData::AddChest},
        {"TestShowRewardUI", "奖励界面", &TestData::TestShowRewardUI},
        {"TestSettlement", "结算界面", &TestData::TestSettlement},
        {"CheckAllLevelDrop", "检查关卡掉落", &TestData::CheckAllLevelDrop},
        {"ResetGuide", "重置引导", &TestData::ResetGuide},
        {"AddSourceBySelf", "按输入添加", &TestData::AddSourceBySelf},
    };
    constexpr float kStep = 150.0f;
    // Nine buttons run from 600 down to -600. The loop leaves y one step lower, at -750, where
    // InputID goes; InputNum follows at -850.
    float y = 4 * kStep;
    for (size_t i = 0; i < std::size(kEntries); ++i, y -= kStep) {
        // AddButton accepts only a plain function pointer, which cannot carry the chosen member
        // function, so it gets null and a capturing listener is added below.
        engine::GameObject* button = ScreensScene::AddButton(scene, panel, kEntries[i].name, kEntries[i].label, y, nullptr);
        if (auto* b = button->GetComponent<UIButton>())
            b->OnClick().AddListener([op = kEntries[i].op] {
                // The panel is looked up at the time of the click, so a click without a current
                // panel does nothing.
                if (g_testData) (g_testData->*op)();
            }, button->Life());
    }
    g_testData->InputID = DeveloperPanel::AddInputField(scene, panel, "InputID", y, "材料ID");
    g_testData->InputNum = DeveloperPanel::AddInputField(scene, panel, "InputNum", y - 100.0f, "数量");
}

void TestData::ObtainSource(uint32_t id, int num) {
    if (PlayerData* player = Player()) player->ObtainSource(id, num);
}

void TestData::CreateWeapon(uint32_t id) {
    const auto* row = Config::ConfigManger::Instance().GetData<Config::EquipData>(id);
    // The row is checked before the player is touched, so an unknown id only leaves a log line.
    if (!row) {
        MDebug::Log("武器id不存在 = " + std::to_string(id));
        return;
    }
    // The new weapon starts with the durability from its table row.
    if (PlayerData* player = Player()) player->CreateWeapon(row->ID, row->Durability);
}

void TestData::AddChestById(uint32_t id) {
    const auto* row = Config::ConfigManger::Instance().GetData<Config::ChestData>(id);
    if (!row) {
        MDebug::Log("宝箱id不存在 = " + std::to_string(id));
        return;
    }
    if (PlayerData* player = Player()) player->AddChest(row->ID);
}

void TestData::AddSource() { ObtainSource(sourceid, sourcenum); }

void TestData::SubSource() {
    if (PlayerData* player = Player()) player->ConsumeSource(sourceid, sourcenum, true);
}

void TestData::AddWeapon() { CreateWeapon(weaponid); }

void TestData::AddChest() { AddChestById(chestid); }

void TestData::TestShowRewardUI() { UIManager::Instance().ShowGameUI(RewardUI::NAME, {std::vector<ResDrop>{}}); }

void TestData::TestSettlement() {
    // The casts build the goal flags from raw numbers: 0 has no bit set and 7 has the lowest
    // three.
    UIManager::Instance().ShowGameUI(SettlementUI::NAME, {true, std::vector<ResDrop>{}, uint32_t{0}, static_cast<EGoalCompleteSign>(0),
                                                          static_cast<EGoalCompleteSign>(7)});
}

void TestData::CheckAllLevelDrop() {
    const auto* chapters = Config::ConfigManger::Instance().GetDataList<Config::ChapterData>();
    if (!chapters) return;
    for (const Config::ChapterData* chapter : *chapters) {
        // Both ends of the chapter's range are included: StartID 1 and EndID 3 check levels 1, 2
        // and 3.
        for (int32_t id = chapter->StartID; id <= chapter->EndID; ++id) {
            const LevelDataResult layout = LevelData::Load(id);
            if (!layout) {
                // A level without a layout is only a warning, and the check goes on with the next
                // id.
                MDebug::LogWarning("关卡" + std::to_string(id) + "没有布局：" + layout.Error);
                continue;
            }
            const size_t count = CommonFunction::GetAllDropSource(*layout.Data).size();
            // One to five kinds of drop pass silently; none at all, or six and more, is logged as
            // an error.
            if (count == 0 || count > 5) MDebug::LogError("关卡" + std::to_string(id) + "掉落种类数量 = " + std::to_string(count));
        }
    }
    MDebug::Log("test data: level drops checked");
}

void TestData::ResetGuide() {
    PlayerData* player = Player();
    if (!player) return;
    player->SetCurMainLineGuideID(static_cast<int>(GuideID));
    // The manager's running copy is set along with the player's stored one, so both name the same
    // guide.
    GuideLineManager::Instance().curGuideLineID = GuideID;
    if (GuideID == GuideLineID::GuideLineTask) {
        // The daily time goes back to its minimum before CheckDailyTask runs, so the check starts
        // from the earliest date and not from the stored one.
        player->baseData.DTDailyTime = engine::DateTime::MinValue();
        player->baseData.CheckDailyTask();
    }
    player->SaveSoon();
}

void TestData::AddSourceBySelf() {
    const int num = ParseField<int>(InputNum);
    const uint32_t id = ParseField<uint32_t>(InputID);
    // The amount is tested before the id, so with both fields empty the hint speaks of the amount.
    // Text that is not a number was parsed to 0 and ends here too.
    if (num == 0) {
        HintManager::Instance().ShowHint("添加数量 = 0");
        return;
    }
    if (id == 0) {
        HintManager::Instance().ShowHint("添加ID = 0");
        return;
    }
    ObtainSource(id, num);
    HintManager::Instance().ShowHint("添加ID = " + std::to_string(id) + "  数量 = " + std::to_string(num));
}
