// The smithy over the game's scene and the built tables, headless on stepped time: what each
// weapon state shows, the video top-up's limits, forging, repairing, equipping, the guide's
// free top-up, and the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Config/ConfigManger.h"
#include "Config/Const.h"
#include "Config/EquipData.h"
#include "engine/ui/Text.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "screens/SmithyUI.h"
#include "screens/SourceItem.h"
#include "screens/WeaponEffect.h"
#include "screens/WeaponItem.h"
#include "unit/screens/SmithyBagFixture.h"

namespace {

constexpr const char* kSmithy = "SmithyUI";
// Prefix for the weapon panel's children. It is a plain character pointer, so callers wrap it in
// std::string before adding a name.
constexpr const char* kTop = "Content/BGTop/";
// Takes a zero-based cell number. On the sword tab cell 0 is weapon 101, cell 1 is 102 and cell 2
// is 104.
const std::string kCells = "Content/BGContent/ScrollView/Viewport/ContentItem/WeaponItem_";

// Tests set the passed levels and the stock, open the smithy, choose a weapon by a cell tap or by
// OnChooseWeapon, and then read the buttons, the costs and the player.
class SmithyUITest : public test::SmithyBagFixture {
protected:
    void SetUp() override {
        SmithyBagFixture::SetUp();
        MessageCenter::AddListener(MessageID::UI_GAME_SHOW_HINT, Extend::Event::Callback<std::string>([this](const std::string& t) { hints.push_back(t); }).Under(hintsLife_.Life()));
        // Empties the stock, so what a test can afford is just what it sets itself.
        for (uint32_t id = 1; id <= 8; ++id) SetSource(id, 0);
    }
    SmithyUI* Smithy() { return dynamic_cast<SmithyUI*>(UIManager::Instance().GetUIByName(kSmithy)); }
    const Config::EquipData* Row(uint32_t id) { return Config::ConfigManger::Instance().GetData<Config::EquipData>(id); }
    bool Shown(const char* child) { return Active(kSmithy, std::string(kTop) + child); }
    std::string Text(const char* child) { return TextOf(kSmithy, std::string(kTop) + child); }
    // The cost cells shown, as their numbers.
    std::vector<std::string> Costs() {
        // The cost cells are reused from weapon to weapon and the spare ones are only hidden, so
        // inactive cells are skipped.
        std::vector<std::string> out;
        for (const auto& ref : Smithy()->SourceItems())
            if (ref && ref->GetGameObject()->ActiveSelf()) out.push_back(ref->TxtNum->GetText());
        return out;
    }
    std::vector<std::string> hints;
    // Declared after hints and therefore destroyed before it, so the listener's lifetime ends
    // while the list it writes to still exists.
    engine::Lifetime hintsLife_;
};

// Sword rows of the table: 101 (self-refilling, unlocked by level 4, forge 10 stone + 10 wood),
// 102 (level 12; forge 20 stone, 10 ice, 10 diamonds; repair 5 stone + 3 ice), 104, 105.
TEST_F(SmithyUITest, WeaponStatesToButtonsTextsAndCosts) {
    struct Case {
        const char* name;
        uint32_t id;
        int pass;       // level passed (0: none)
        int durability; // -1: not owned
        bool equipped;
        bool create, replenish, use, unload, lock;
        std::vector<std::string> costs;
        const char* lockText;
    } cases[] = {
        {"locked", 102, 0, -1, false, false, false, false, false, true, {}, "通关第12关后解锁"},
        {"unowned", 102, 12, -1, false, true, false, false, false, false, {"20", "10", "10"}, ""},
        {"owned", 102, 12, 1, false, false, true, true, false, false, {"5", "3"}, ""},
        {"owned, equipped", 102, 12, 3, true, false, true, false, true, false, {"5", "3"}, ""},
        {"self-refilling, owned", 101, 4, 2, false, false, false, true, false, false, {}, ""},
    };
    for (const Case& c : cases) {
        // Only this case's level counts as passed, so a weapon unlocked by an earlier case is
        // locked again unless the row says otherwise.
        passed.clear();
        if (c.pass) passed.insert(c.pass);
        if (c.durability >= 0) Forge(c.id, c.durability);
        if (c.equipped && !Player().isUsedWeapon(c.id)) Player().UseWeapon(c.id);
        Open(kSmithy);
        SmithyUI* smithy = Smithy();
        ASSERT_NE(smithy, nullptr);
        smithy->OnChooseWeapon(Row(c.id));
        Frames(2);
        EXPECT_EQ(Shown("Create"), c.create) << c.name;
        EXPECT_EQ(Shown("Replenish"), c.replenish) << c.name;
        EXPECT_EQ(Shown("Use"), c.use) << c.name;
        EXPECT_EQ(Shown("Unload"), c.unload) << c.name;
        EXPECT_EQ(Shown("ObjLock"), c.lock) << c.name;
        // The stand-in SDK's defaults offer videos: a worn weapon shows the video refill.
        const auto* equip = Config::ConfigManger::Instance().GetData<Config::EquipData>(c.id);
        ASSERT_NE(equip, nullptr);
        // The video refill needs an owned weapon below its full durability: 102 shows it at 1 of 3
        // and not at 3 of 3. The paid repair differs: it stays visible at full, and the
        // self-refilling 101 has none at all.
        EXPECT_EQ(Shown("ADReplenish"), c.durability >= 0 && c.durability < equip->Durability) << c.name;
        // An unowned weapon lists its forge costs and an owned one its repair costs, so 102
        // changes from 20, 10, 10 to 5, 3. A locked or self-refilling weapon lists nothing.
        EXPECT_EQ(Costs(), c.costs) << c.name;
        EXPECT_EQ(Text("TextLock"), c.lockText) << c.name;
        // The description is empty exactly when the weapon is locked; the lock text stands in its
        // place.
        EXPECT_EQ(Text("TextDes").empty(), c.lock) << c.name;
        ASSERT_NE(smithy->CurWeaponModel(), nullptr) << c.name;
        EXPECT_EQ(smithy->CurWeaponModel()->Name(), "Weapon_" + std::to_string(c.id)) << c.name;
        EXPECT_EQ(smithy->CurWeaponModel()->Find("Eff")->ActiveSelf(), c.durability >= 0 && !c.lock) << c.name << ": the model glows when owned";
        UIManager::Instance().CloseGameUI(kSmithy);
        Frames(2);
    }
    // The cells of the sword tab: 102 owned and equipped at 3 of 3, the others not owned.
    Open(kSmithy);
    EXPECT_EQ(TextOf(kSmithy, kCells + "1/TextName"), "宝剑");
    EXPECT_EQ(TextOf(kSmithy, kCells + "1/TextDurability"), "3/3");
    EXPECT_TRUE(Active(kSmithy, kCells + "1/ObjUse"));
    EXPECT_FALSE(Active(kSmithy, kCells + "2/ObjUse"));
    // The label's text component is switched off, not its object, so the check asks Enabled
    // instead of whether the object is active.
    EXPECT_FALSE(Get<engine::Text>(kSmithy, kCells + "2/TextDurability")->Enabled()) << "not owned: no durability";
    EXPECT_FALSE(Active(kSmithy, "Content/BGContent/ScrollView/Viewport/ContentItem/WeaponItem")) << "the template stays hidden";
}

// Both limits must hold. 101 short of 5 stone and 3 wood is two kinds and 8 units, so it is
// offered; 102 short of one unit in each of three kinds is only 3 units, yet refused. For 301, one
// unit less in stock turns 20 short into 21 and ends the offer.
TEST_F(SmithyUITest, VideoTopUpOfferedWithinTwoKindsAndTwentyUnits) {
    struct Case {
        const char* name;
        uint32_t id;
        std::vector<std::pair<uint32_t, int>> stock;
        bool owned, offered;
    } cases[] = {
        {"5 stone + 3 wood short", 101, {{2, 5}, {3, 7}}, false, true},
        {"none short", 101, {{2, 10}, {3, 10}}, false, false},
        {"three kinds short", 102, {{2, 19}, {5, 9}, {1, 9}}, false, false},
        {"20 units short", 301, {{3, 0}, {7, 6}}, false, true},
        {"21 units short", 301, {{3, 0}, {7, 5}}, false, false},
        {"owned: repair costs are never topped up", 102, {}, true, false},
    };
    passed = {4, 12, 25};
    for (const Case& c : cases) {
        // Clears the last case's stock first, since a row names only the sources it needs.
        for (uint32_t id = 1; id <= 8; ++id) SetSource(id, 0);
        for (auto [id, n] : c.stock) SetSource(id, n);
        // Comes last in the table because 102 stays owned afterwards, and an owned weapon would
        // spoil any later forge case for it.
        if (c.owned) Forge(c.id, 1);
        Open(kSmithy);
        Smithy()->OnChooseWeapon(Row(c.id));
        EXPECT_EQ(Smithy()->AddSourceOffered(), c.offered) << c.name;
        EXPECT_FALSE(Shown("FreeAddSource")) << c.name;
        UIManager::Instance().CloseGameUI(kSmithy);
        Frames(2);
    }
    // What the video pays: every short cost topped up, all costs then in the enough colour, and
    // the forge goes through.
    SetSource(2, 5);
    SetSource(3, 7);
    Open(kSmithy);
    Smithy()->OnChooseWeapon(Row(101));
    ASSERT_TRUE(Smithy()->AddSourceOffered());
    // Pays within the call, as the stock is read straight after with no frame stepped.
    Smithy()->BtnEvnt_ADAddSource();
    EXPECT_EQ(Player().GetSourceNum(2), 10);
    EXPECT_EQ(Player().GetSourceNum(3), 10);
    for (const auto& ref : Smithy()->SourceItems())
        if (ref->GetGameObject()->ActiveSelf()) EXPECT_EQ(ref->TxtNum->GetColor(), Const::ColorEnough);
    // With nothing short any more there is nothing left to offer.
    EXPECT_FALSE(Smithy()->AddSourceOffered());
    TapChild(kSmithy, std::string(kTop) + "Create");
    EXPECT_TRUE(Player().HasWeapon(101));
}

// Forging changes the stock and ownership at once, while the buttons wait two seconds and the
// effect ends after three. The samples fall on either side of both moments.
TEST_F(SmithyUITest, ForgeSpendsTheCostsShowsTheEffectForThreeSecondsAndTheButtonsAfterTwo) {
    passed = {4};
    SetSource(2, 12);
    SetSource(3, 10);
    Open(kSmithy);
    TapChild(kSmithy, kCells + "0");  // 101, the first sword cell
    ASSERT_EQ(Smithy()->CurChooseWeapon()->ID, 101u);
    engine::GameObject* o = Obj(kSmithy, std::string(kTop) + "Create");
    Tap(o);  // 2 frames
    EXPECT_TRUE(Player().HasWeapon(101));
    EXPECT_EQ(Player().GetWeaponDurability(101), 3);
    EXPECT_FALSE(Player().isUsedWeapon(101)) << "forging equips nothing";
    // 12 stone less the cost of 10 leaves 2; the wood is used up exactly.
    EXPECT_EQ(Player().GetSourceNum(2), 2);
    EXPECT_EQ(Player().GetSourceNum(3), 0);
    EXPECT_TRUE(Shown("EffectCreate"));
    // With the two frames of the tap this is about 1.93 s after the forge. The next waits bring it
    // to about 2.13 s and 3.13 s, just past the two limits.
    Seconds(1.9);
    EXPECT_FALSE(Shown("Use")) << "the view waits for the effect";
    Seconds(0.2);
    EXPECT_TRUE(Shown("Use"));
    EXPECT_FALSE(Shown("Create"));
    EXPECT_TRUE(Shown("EffectCreate"));
    Seconds(1.0);
    EXPECT_FALSE(Shown("EffectCreate"));
    EXPECT_EQ(TextOf(kSmithy, kCells + "0/TextDurability"), "3/3");

    TapChild(kSmithy, std::string(kTop) + "Use");
    EXPECT_TRUE(Player().isUsedWeapon(101));
    EXPECT_TRUE(Shown("Unload"));
    TapChild(kSmithy, std::string(kTop) + "Unload");
    EXPECT_FALSE(Player().isUsedWeapon(101));
}

TEST_F(SmithyUITest, ForgeOrRepairShortOfMaterialOrAtFullShowsItsHint) {
    passed = {12};
    Open(kSmithy);
    Smithy()->OnChooseWeapon(Row(102));
    TapChild(kSmithy, std::string(kTop) + "Create");
    EXPECT_FALSE(Player().HasWeapon(102));
    // Gives the weapon directly at durability 1 without touching the stock, which is still empty,
    // so the repair that follows fails for lack of material.
    Forge(102, 1);
    Frames(2);
    TapChild(kSmithy, std::string(kTop) + "Replenish");
    EXPECT_EQ(Player().GetWeaponDurability(102), 1);
    // One unit over the stone cost and exactly the ice cost. The repair restores one point, leaves
    // 1 stone and 0 ice, and adds no hint to the list.
    SetSource(2, 6);
    SetSource(5, 3);
    TapChild(kSmithy, std::string(kTop) + "Replenish");
    EXPECT_EQ(Player().GetWeaponDurability(102), 2);
    EXPECT_EQ(Player().GetSourceNum(2), 1);
    EXPECT_EQ(Player().GetSourceNum(5), 0);
    // Adds more than the weapon can hold, to bring it to full. The stock is now too small for a
    // repair as well, so the last hint shows that fullness is tested before the costs.
    Player().ChangeWeaponDurability(102, 5);
    TapChild(kSmithy, std::string(kTop) + "Replenish");
    EXPECT_EQ(hints, (std::vector<std::string>{"材料不足", "材料不足", "耐久度已满，无需修理"})) << hints.size() << " " << hints.back();
}

// With this stock the video top-up would normally be offered for 101. During the weapon guide the
// free button takes its place, fills both costs to 10 and then disappears.
TEST_F(SmithyUITest, WeaponGuideOffersTheFreeTopUpForTheGuideWeapon) {
    passed = {4};
    SetSource(2, 5);
    SetSource(3, 7);
    GuideLineManager::Instance().curGuideLineID = GuideLineID::GuideLineSmithyWeapon;
    Open(kSmithy);
    Smithy()->OnChooseWeapon(Row(101));
    EXPECT_TRUE(Shown("FreeAddSource"));
    EXPECT_FALSE(Smithy()->AddSourceOffered());
    TapChild(kSmithy, std::string(kTop) + "FreeAddSource");
    EXPECT_FALSE(Shown("FreeAddSource"));
    EXPECT_EQ(Player().GetSourceNum(2), 10);
    EXPECT_EQ(Player().GetSourceNum(3), 10);
    // Guards the back() below, which must not be called on an empty list.
    ASSERT_FALSE(guideCalls.empty());
    EXPECT_EQ(guideCalls.back(), "ShowGuide(7,5)");
    // The step shown while material was short comes somewhere earlier in the log; the step for a
    // weapon that can be made must be the last.
    EXPECT_NE(std::find(guideCalls.begin(), guideCalls.end(), "ShowGuide(7,4)"), guideCalls.end());
}

// The stock covers 101 exactly, so choosing it is enough to finish guide 5. The saved id moves on
// to 7, and the guide goes straight to the step that follows a top-up.
TEST_F(SmithyUITest, SmithyGuideFinishesOnceTheGuideWeaponCanBeMade) {
    passed = {4};
    SetSource(2, 10);
    SetSource(3, 10);
    // The saved id and the manager's current guide are set together, since finishing the guide is
    // checked against the saved progress too.
    Player().SetCurMainLineGuideID(5);
    GuideLineManager::Instance().curGuideLineID = GuideLineID::GuideLineSmithy;
    Open(kSmithy);
    Smithy()->OnChooseWeapon(Row(101));
    EXPECT_EQ(Player().CurMainLineGuideID(), 7);
    EXPECT_EQ(guideCalls.front(), "FinishGuide(5,true)");
    EXPECT_NE(std::find(guideCalls.begin(), guideCalls.end(), "ShowGuide(7,5)"), guideCalls.end());
}

TEST_F(SmithyUITest, TabsSwitchTheListAndCloseGoesBackToTheMenu) {
    Open(kSmithy);
    TapChild(kSmithy, std::string(kTop) + "Toggle/Tog_3/Bg");
    EXPECT_EQ(Smithy()->CurTogEquipType, EEquipType::Bow);
    EXPECT_EQ(TextOf(kSmithy, kCells + "0/TextName"), "猎弓");
    EXPECT_FALSE(Active(kSmithy, kCells + "2")) << "two bows: the third cell is hidden";
    // The chosen tab's word is raised to 47 and the one left behind is back at 38, so both are
    // checked after the switch.
    EXPECT_FLOAT_EQ(Obj(kSmithy, std::string(kTop) + "Toggle/Tog_3/TogWord_3")->GetTransform()->LocalPosition().y, 47);
    EXPECT_FLOAT_EQ(Obj(kSmithy, std::string(kTop) + "Toggle/Tog_1/TogWord_1")->GetTransform()->LocalPosition().y, 38);
    TapChild(kSmithy, "Content/BGBtm/Bag");
    EXPECT_TRUE(Showing("BagUI"));
    UIManager::Instance().CloseGameUI("BagUI");
    Frames(30);
    TapChild(kSmithy, "Content/BGBtm/Close");
    EXPECT_FALSE(Showing(kSmithy));
    EXPECT_TRUE(Showing("MenuUI"));
    // The complete guide log for the visit, in order, so an extra or repeated call fails the test.
    // The main-line check comes last.
    EXPECT_EQ(guideCalls, (std::vector<std::string>{"CloseGuide(7)", "CloseGuide(5)", "CloseGuide(7)", "CheckMainLineGuide()"}));
}

}  // namespace

namespace {

// A cell's red dot: unlocked, not owned, and unseen or affordable; a locked weapon never has one.
TEST_F(SmithyUITest, CellRedDotUntilSeenOrWhileAffordable) {
    passed = {12};  // 102 unlocked; 104 (level 30) locked
    Open(kSmithy);  // selects 101 (locked): seen marks nothing
    EXPECT_TRUE(Active(kSmithy, kCells + "1/ObjRedPoint")) << "102 unseen";
    EXPECT_FALSE(Active(kSmithy, kCells + "2/ObjRedPoint")) << "104 locked";
    // Choosing the unlocked weapon is what marks it as seen, and that mark is kept on the player.
    TapChild(kSmithy, kCells + "1");
    EXPECT_TRUE(Player().HasTipWeaponUnlock(102));
    EXPECT_FALSE(Active(kSmithy, kCells + "1/ObjRedPoint")) << "seen and not affordable";
    // Exactly the forge cost of 102: 20 stone, 10 ice and 10 diamonds.
    SetSource(2, 20);
    SetSource(5, 10);
    SetSource(1, 10);
    Forge(105, 1);  // any forge refreshes the cells
    Frames(2);
    EXPECT_TRUE(Active(kSmithy, kCells + "1/ObjRedPoint")) << "affordable";
}

}  // namespace
