// Hearts, materials, weapons and the hero's skin.
#include <limits>

#include "ProgressFixture.h"
#include "engine/core/Transform.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageID.h"

using namespace progress_test;

namespace {

// Drives one started player through PlayerData and PlayerManager and checks three results of each
// action: the state itself, the messages sent through MessageCenter and the events recorded by the
// fixture. Weapon changes also reach the hero, whose skin follows the latest sword id kept in the
// fixture's store. Saves requested along the way are written only when a test ticks the scene.
// Steps within a test build on each other, because the order of equipping decides which weapon is
// pushed out next.
class PlayerRules : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        pd = &Start();
        // Start may record events of its own; the tests compare the whole list, so it has to begin
        // empty.
        events.clear();
        // Registered after Start, so hpSent holds nothing from start-up.
        MessageCenter::AddListener(MessageID::UI_GAME_PLAYER_CHANGE_HP, Extend::Event::Callback<int>([this](int hp) { hpSent.push_back(hp); }));
    }
    PlayerData* pd = nullptr;
    std::vector<int> hpSent;
};

}  // namespace

TEST_F(PlayerRules, HeartsStayWithinZeroToThreeAndEveryChangeIsAnnounced) {
    struct Step {
        int start, change, result;
    };
    // 1 + 5 stops at 3 and 2 - 5 stops at 0. 3 plus the largest int does not fit an int, so the
    // bound must hold without an overflowing sum. A change of 0 is announced too.
    for (const Step& s : {Step{1, 5, 3}, Step{2, -5, 0}, Step{2, 0, 2}, Step{3, std::numeric_limits<int>::max(), 3},
                          Step{0, std::numeric_limits<int>::min(), 0}}) {
        // Set directly, past ChangeHP, so every step has its own start value.
        pd->baseData.HP = s.start;
        hpSent.clear();
        pd->ChangeHP(s.change);
        EXPECT_EQ(pd->HP(), s.result) << s.start << " + " << s.change;
        // Comparing the whole list demands exactly one message, carrying the bounded result and
        // not the requested amount.
        EXPECT_EQ(hpSent, std::vector<int>{s.result});
    }
}

TEST_F(PlayerRules, NoHeartLeftGivesOneAtStartUpAndNothingOtherwise) {
    pd->baseData.HP = 2;
    hpSent.clear();
    pd->CheckHPMinimum();
    EXPECT_TRUE(hpSent.empty());
    pd->baseData.HP = 0;
    // Saving, loading and initializing again replays a start-up with no heart left; the single
    // message carries the raised value.
    pd->SaveData();
    pd->LoadData();
    pd->Initialize();
    EXPECT_EQ(pd->HP(), 1);
    EXPECT_EQ(hpSent, std::vector<int>{1});
}

TEST_F(PlayerRules, MaterialsCountAndRefuseBadAmounts) {
    // Count hands back a pointer to a running counter, which the test can read at any time and set
    // back to zero.
    int* changes = Count(MessageID::UI_SOURCE_CHANGE);
    EXPECT_EQ(pd->GetSourceNum(4), 0);
    EXPECT_TRUE(pd->SourceRecord().SourceNumData.ContainsKey(4)) << "reading lists the material";

    // A gain of 0 is not refused: it sends the message and the event like any other.
    pd->ObtainSource(2, 0);
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(events, (std::vector<Event>{{"propsGet", 2, 0}}));

    pd->ObtainSource(2, 5);
    // Spending the exact stock is allowed, down to 0.
    EXPECT_TRUE(pd->ConsumeSource(2, 5));
    EXPECT_EQ(pd->GetSourceNum(2), 0);
    *changes = 0;
    events.clear();
    // Four in stock, five asked for next: the one message and one event counted below both come
    // from this gain.
    pd->ObtainSource(2, 4);
    EXPECT_FALSE(pd->ConsumeSource(2, 5));
    EXPECT_EQ(*changes, 1) << "a refused spend sends nothing";
    EXPECT_EQ(events, (std::vector<Event>{{"propsGet", 2, 4}}));

    engine::LogCapture log;
    // Without the refusal, a negative gain would take material with no stock check and a negative
    // spend would create it.
    pd->ObtainSource(2, -1);
    EXPECT_FALSE(pd->ConsumeSource(2, -1));
    EXPECT_TRUE(log.Contains("获得道具数量错误：-1"));
    EXPECT_TRUE(log.Contains("消耗道具数量错误：-1"));
    EXPECT_EQ(pd->GetSourceNum(2), 4);
}

TEST_F(PlayerRules, AHugeGainSaturatesInsteadOfLosingTheMaterial) {
    pd->ObtainSource(3, std::numeric_limits<int>::max() - 1);
    // Only one more unit fits, so the stock stops at the largest int; a wrapped sum would turn it
    // negative.
    pd->ObtainSource(3, 10);
    EXPECT_EQ(pd->GetSourceNum(3), std::numeric_limits<int>::max());
    EXPECT_TRUE(pd->ConsumeSource(3, 1));
    EXPECT_EQ(pd->GetSourceNum(3), std::numeric_limits<int>::max() - 1);
}

TEST_F(PlayerRules, TheSettlementHaulIsAddedAndSavedAtTheEndOfTheFrame) {
    pd->AddSettlementHaul({{2, 6}, {77, 3}, {3, 1}}, 1);
    EXPECT_EQ(pd->GetSourceNum(2), 6);
    // Asked with ContainsKey, since GetSourceNum adds an entry for a material it does not find.
    EXPECT_FALSE(pd->SourceRecord().SourceNumData.ContainsKey(77)) << "no SourceData row: skipped";
    EXPECT_EQ(pd->GetChestNum(1), 1);
    EXPECT_TRUE(pd->SavePending());
    scene_.Tick(1.0 / 60);
    auto saved = FileUtils::LoadFile<PlayerDataSource>("PlayerDataSource");
    ASSERT_TRUE(saved.has_value());
    // Materials 2 and 3; the skipped 77 must not reach the file either.
    EXPECT_EQ(saved->SourceNumData.Count(), 2u);
    ASSERT_TRUE(FileUtils::LoadFile<PlayerDataChest>("PlayerDataChest").has_value());
    EXPECT_EQ(FileUtils::LoadFile<PlayerDataChest>("PlayerDataChest")->ChestOpenTimeList.size(), 1u);
}

TEST_F(PlayerRules, EquipSequenceFillsAndReplacesSlots) {
    // A..F = 101, 102, 103, 104, 105, 301.
    for (uint32_t id : {101u, 102u, 103u}) pd->UseWeapon(id);
    EXPECT_EQ(pd->CurUsedWeapon(), (std::vector<uint32_t>{101, 102, 103}));
    // With no slot free, the weapon equipped longest ago gives up its place. UsedWeaponList keeps
    // that order: 101 is first, so 104 takes slot 0 and joins the end of the list. For 105 the
    // oldest is then 102, in slot 1.
    pd->UseWeapon(104);
    EXPECT_EQ(pd->CurUsedWeapon(), (std::vector<uint32_t>{104, 102, 103}));
    EXPECT_EQ(pd->EquipRecord().UsedWeaponList, (std::vector<uint32_t>{102, 103, 104}));
    pd->UseWeapon(105);
    EXPECT_EQ(pd->CurUsedWeapon(), (std::vector<uint32_t>{104, 105, 103}));

    // Unloading leaves a 0 in the slot and the others do not move up. The next weapon fills that
    // gap before anything is pushed out.
    pd->UnloadWeapon(105);
    EXPECT_EQ(pd->CurUsedWeapon(), (std::vector<uint32_t>{104, 0, 103}));
    pd->UseWeapon(301);
    EXPECT_EQ(pd->CurUsedWeapon(), (std::vector<uint32_t>{104, 301, 103}));
    EXPECT_TRUE(pd->isUsedWeapon(301));
    EXPECT_FALSE(pd->isUsedWeapon(105));

    int* useChanges = Count(MessageID::UI_WEAPON_USE_CHANGE);
    engine::LogCapture log;
    pd->UseWeapon(301);
    pd->UnloadWeapon(999);
    EXPECT_TRUE(log.Contains("数据错误 重复装备id = 301"));
    EXPECT_TRUE(log.Contains("数据错误 卸下id = 999"));
    EXPECT_EQ(*useChanges, 2) << "the messages still go out";
    EXPECT_EQ(pd->CurUsedWeapon(), (std::vector<uint32_t>{104, 301, 103}));
}

TEST_F(PlayerRules, DurabilityStaysWithinItsBoundsAndReportsUseOrRepair) {
    int* changes = Count(MessageID::UI_WEAPON_DURABILITY_CHANGE);
    pd->ChangeWeaponDurability(104, -1);
    EXPECT_EQ(*changes, 0) << "not owned: nothing at all";
    EXPECT_TRUE(events.empty());

    // A durability of 0 still counts as owned, so from here on changes take effect and are
    // reported.
    pd->CreateWeapon(104, 0);
    events.clear();
    pd->ChangeWeaponDurability(104, -1);
    EXPECT_EQ(pd->GetWeaponDurability(104), 0);
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(events, (std::vector<Event>{{"WeaponUse", 104, 7}})) << "with the level being played";
    pd->ChangeWeaponDurability(104, 2);
    // 2 + 5 would be 7; the table row allows 4.
    pd->ChangeWeaponDurability(104, 5);
    EXPECT_EQ(pd->GetWeaponDurability(104), 4) << "the row's maximum";
    // The sign of the change picks the event: negative is a use, even when the value is already 0
    // or the amount is far too large, and positive is a repair.
    pd->ChangeWeaponDurability(104, std::numeric_limits<int>::min());
    EXPECT_EQ(pd->GetWeaponDurability(104), 0);
    EXPECT_EQ(events.back(), (Event{"WeaponUse", 104, 7}));
    pd->ChangeWeaponDurability(104, 1);
    EXPECT_EQ(events.back(), (Event{"WeaponRepair", 104, 0}));
    EXPECT_TRUE(pd->SavePending()) << "a repair is saved at the end of the frame";
}

TEST_F(PlayerRules, ForgingKeepsAnOwnedWeaponAndIsSavedAfterItsCosts) {
    int* forged = Count(MessageID::UI_WEAPON_HAS_CHANGE);
    pd->ObtainSource(3, 20);
    // The weapon is made before its costs are taken. An immediate save here would store it with
    // all 20 units still in stock; waiting for the end of the frame stores it with 20 - 15 = 5.
    pd->CreateWeapon(103, 5);
    CommonFunction::UseSourceList({{3, 15}});
    EXPECT_EQ(pd->GetWeaponDurability(103), 5);
    scene_.Tick(1.0 / 60);
    auto equip = FileUtils::LoadFile<PlayerDataEquip>("PlayerDataEquip");
    auto source = FileUtils::LoadFile<PlayerDataSource>("PlayerDataSource");
    ASSERT_TRUE(equip && source);
    EXPECT_TRUE(equip->WeaponDurability.ContainsKey(103));
    EXPECT_EQ(*source->SourceNumData.TryGetValue(3), 5) << "the save holds the weapon and the spent costs together";

    pd->ChangeWeaponDurability(103, -3);
    engine::LogCapture log;
    events.clear();
    // A second forging neither refills the weapon (5 - 3 stays 2) nor goes unreported: the message
    // and the build event are sent again.
    pd->CreateWeapon(103, 5);
    EXPECT_TRUE(log.Contains("重复打造"));
    EXPECT_EQ(pd->GetWeaponDurability(103), 2);
    EXPECT_EQ(*forged, 2);
    EXPECT_EQ(events, (std::vector<Event>{{"WeaponBuild", 103, 0}}));
}

TEST_F(PlayerRules, AutoRecoveryRefillsOnlyOwnedSelfRefillingWeapons) {
    // 101 is owned and refills by itself, 104 is owned but does not, so only 101 changes and only
    // one message goes out.
    pd->CreateWeapon(101, 0);
    pd->CreateWeapon(104, 1);
    int* changes = Count(MessageID::UI_WEAPON_DURABILITY_CHANGE);
    pd->AutoRecoverWeaponDurability();
    EXPECT_EQ(pd->GetWeaponDurability(101), 3);
    EXPECT_EQ(pd->GetWeaponDurability(104), 1);
    EXPECT_FALSE(pd->HasWeapon(105)) << "105 refills by itself but is not owned";
    EXPECT_EQ(*changes, 1);
}

TEST_F(PlayerRules, TheHeroWearsTheLatestEquippedSword) {
    engine::GameObject* boardRoot = scene_.CreateObject("BoardRoot");
    engine::GameObject* hero = PlayerManager::Instance().SpawnPlayerObj(boardRoot->GetTransform(), EPlayerShowType::Scene);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetParent(), boardRoot);
    EXPECT_EQ(SkinOf(hero), "skin_normal") << "a first run with no stored sword";
    // A scene hero that still exists is handed back, whatever parent is passed; instanced confirms
    // that no second one was made.
    EXPECT_EQ(PlayerManager::Instance().SpawnPlayerObj(nullptr, EPlayerShowType::Scene), hero);
    EXPECT_EQ(instanced, 1);

    pd->UseWeapon(101);
    EXPECT_EQ(SkinOf(hero), "skin_taomujian");
    pd->UseWeapon(103);  // a shield changes nothing
    EXPECT_EQ(SkinOf(hero), "skin_taomujian");
    pd->UseWeapon(104);
    EXPECT_EQ(SkinOf(hero), "skin_qingtongjian");
    EXPECT_EQ(store_.GetInt("PlayerManager_latestSword"), 104);

    pd->UnloadWeapon(103);  // not the latest sword
    EXPECT_EQ(store_.GetInt("PlayerManager_latestSword"), 104);
    // The slots hold 101, 103, 104, so unloading the latest sword leaves 101 as the remaining one.
    pd->UnloadWeapon(104);  // the sword in slot 0 takes over
    EXPECT_EQ(store_.GetInt("PlayerManager_latestSword"), 101);
    EXPECT_EQ(SkinOf(hero), "skin_taomujian");
    pd->UnloadWeapon(101);
    EXPECT_EQ(store_.GetInt("PlayerManager_latestSword"), 0);
    EXPECT_EQ(SkinOf(hero), "skin_normal");
}

TEST_F(PlayerRules, ASwordPushedOutOfTheSlotsTakesItsSkinAlong) {
    engine::GameObject* hero = PlayerManager::Instance().SpawnPlayerObj(nullptr, EPlayerShowType::Scene);
    pd->UseWeapon(104);  // sword, the latest
    pd->UseWeapon(103);
    pd->UseWeapon(301);
    pd->UseWeapon(102);  // pushes 104 out; 102 is a sword
    EXPECT_EQ(SkinOf(hero), "skin_baojian");
    // Slot 0 is now free and 104 returns to it, giving 104, 103, 301, with 103 the oldest. That
    // makes the next three weapons push out 103, 301 and 104 in turn.
    pd->UnloadWeapon(102);
    pd->UseWeapon(104);
    pd->UseWeapon(101);  // pushes out 103 (a shield); 101 becomes the latest sword
    EXPECT_EQ(pd->CurUsedWeapon(), (std::vector<uint32_t>{104, 101, 301}));
    pd->UseWeapon(103);  // pushes out 301 (a bow): the skin stays
    EXPECT_EQ(SkinOf(hero), "skin_taomujian");
    pd->UseWeapon(301);  // pushes out 104, a sword that is not the latest: the skin stays
    EXPECT_EQ(pd->CurUsedWeapon(), (std::vector<uint32_t>{301, 101, 103}));
    EXPECT_EQ(SkinOf(hero), "skin_taomujian");
    pd->UseWeapon(401);  // pushes out 101, the latest sword, and no sword is left equipped
    EXPECT_EQ(pd->CurUsedWeapon(), (std::vector<uint32_t>{301, 401, 103}));
    EXPECT_EQ(store_.GetInt("PlayerManager_latestSword"), 0);
    EXPECT_EQ(SkinOf(hero), "skin_normal");
}

TEST_F(PlayerRules, ADestroyedHeroIsMadeAgainWithTheStoredSkin) {
    // Equipped before any hero exists, so the skin at spawning can only come from the stored
    // sword.
    pd->UseWeapon(104);
    engine::GameObject* hero = PlayerManager::Instance().SpawnPlayerObj(nullptr, EPlayerShowType::Scene);
    EXPECT_EQ(SkinOf(hero), "skin_qingtongjian");
    // The manager must notice that its hero is gone and make a new one instead of returning a dead
    // object.
    scene_.DestroyImmediate(hero);
    engine::GameObject* again = PlayerManager::Instance().SpawnPlayerObj(nullptr, EPlayerShowType::Scene);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(instanced, 2);
    EXPECT_EQ(SkinOf(again), "skin_qingtongjian");
    // The UI figure comes from its own prefab and neither replaces nor reuses the scene hero,
    // which is still alive below.
    engine::GameObject* ui = PlayerManager::Instance().SpawnPlayerObj(nullptr, EPlayerShowType::UI);
    EXPECT_NE(ui, again);
    EXPECT_EQ(ui->Name(), "Assets/ABResource/Prefab/UI/Player.prefab");
    EXPECT_EQ(again->Name(), "Assets/ABResource/Prefab/Monster/Player.prefab");
}
