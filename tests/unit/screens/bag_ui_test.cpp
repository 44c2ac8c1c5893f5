// The bag over the game's scene, headless: materials, slots, the details panel, repairs, the empty
// slots' ways out, and the video refill's mend.
#include <gtest/gtest.h>

#include <string>

#include "Config/Const.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/BagEquipItem.h"
#include "screens/BagUI.h"
#include "screens/HintUI.h"
#include "screens/SourceItem.h"
#include "unit/screens/SmithyBagFixture.h"

namespace {

// Paths are relative to the bag's view, as Obj looks them up below it. Pos0 and Pos1 are the two
// weapon slots.
constexpr const char* kBag = "BagUI";
constexpr const char* kPos0 = "Content/Board/Equip/line1/Pos0";
constexpr const char* kPos1 = "Content/Board/Equip/line1/Pos1";

class BagUITest : public test::SmithyBagFixture {
protected:
    BagUI* Bag() { return dynamic_cast<BagUI*>(UIManager::Instance().GetUIByName(kBag)); }
    // Gives false as well when the bag has no view or no animator, so a false result alone does
    // not prove that the details are closed. The tests also look at the chosen item or the panel.
    bool DetailsFlag() {
        auto* a = Obj(kBag) ? Obj(kBag)->GetComponent<engine::Animator>() : nullptr;
        return a && a->GetBool(BagUI::kDetailsState);
    }
    // Weapon 101 (self-refilling) in slot 0 and 103 (repair 3 wood) in slot 1.
    void EquipTwo() {
        Forge(101, 3);
        Forge(103, 2);
        // Slots fill in the order of these calls, and the tests rely on 101 sitting in Pos0 and
        // 103 in Pos1.
        Player().UseWeapon(101);
        Player().UseWeapon(103);
    }
};

TEST_F(BagUITest, MaterialsAboveZeroGetCellsInSortOrderAndEveryMaterialEntersTheRecord) {
    ASSERT_FALSE(Player().SourceRecord().SourceNumData.ContainsKey(5)) << "a new player has never counted ice";
    // Counts are given in the order 3, 1, 8, but the cells must read 12, 7, 1. An order taken from
    // when the materials were obtained would fail.
    SetSource(3, 7);
    SetSource(1, 12);
    SetSource(8, 1);
    Open(kBag, {std::string("MenuUI")});
    BagUI* bag = Bag();
    ASSERT_NE(bag, nullptr);
    int shown = 0;
    for (const auto& ref : bag->SourceItems())
        if (ref && ref->GetGameObject()->ActiveSelf()) ++shown;
    EXPECT_EQ(shown, 3);
    const std::string cell = "Content/Board/Res/Scroll View/Viewport/Content/SourceItem_";
    EXPECT_EQ(TextOf(kBag, cell + "0/Num"), "12");
    EXPECT_EQ(TextOf(kBag, cell + "1/Num"), "7");
    EXPECT_EQ(TextOf(kBag, cell + "2/Num"), "1");
    EXPECT_FALSE(Active(kBag, "Content/Board/Res/Scroll View/Viewport/Content/SourceItem")) << "the template stays hidden";
    // Material 5 had no key at the start and gets no count in this test, so finding it here shows
    // that materials at zero are recorded too, although they get no cell.
    for (uint32_t id = 1; id <= 8; ++id) EXPECT_TRUE(Player().SourceRecord().SourceNumData.ContainsKey(id)) << id;
}

TEST_F(BagUITest, SameSlotTwiceOpensThenClosesAnotherSlotSwitches) {
    EquipTwo();
    Open(kBag, {std::string("MenuUI")});
    BagUI* bag = Bag();
    ASSERT_NE(bag, nullptr);
    // Current durability, then the maximum. Forge set the first number to 3.
    EXPECT_EQ(TextOf(kBag, std::string(kPos0) + "/Dur"), "3/3");
    EXPECT_FALSE(Active(kBag, "Content/Details"));

    TapChild(kBag, kPos0);
    EXPECT_TRUE(DetailsFlag());
    ASSERT_NE(bag->CurChooseEquip(), nullptr);
    EXPECT_EQ(bag->CurChooseEquip()->ID, 101u);
    EXPECT_TRUE(Active(kBag, "Content/Details"));
    EXPECT_EQ(TextOf(kBag, "Content/Details/TextName"), "桃木剑");
    EXPECT_FALSE(Active(kBag, "Content/Details/Btn/BtnAdd")) << "a self-refilling weapon is not repaired";
    EXPECT_FALSE(Active(kBag, "Content/Details/UseSource/UseSourceItem_0")) << "nor has repair costs";
    EXPECT_FALSE(Active(kBag, "Content/Details/Btn/ADReplenish")) << "no video service: the ad button stays hidden";

    // Tapping another slot while the details are open keeps them open and only changes the chosen
    // weapon, so no closing tap is needed in between.
    TapChild(kBag, kPos1);
    EXPECT_TRUE(DetailsFlag());
    EXPECT_EQ(bag->CurChooseEquip()->ID, 103u);
    EXPECT_EQ(TextOf(kBag, "Content/Details/TextName"), "洛阳铲");
    EXPECT_EQ(TextOf(kBag, "Content/Details/BG/TextDurability"), "2/5");
    EXPECT_TRUE(Active(kBag, "Content/Details/Btn/BtnAdd"));
    EXPECT_TRUE(Active(kBag, "Content/Details/UseSource/UseSourceItem_0"));
    EXPECT_EQ(Get<BagEquipItem>(kBag, kPos1)->ImgChoose->GetSprite()->Name(), "t_zhuangbei_xuanzhong");
    EXPECT_EQ(Get<BagEquipItem>(kBag, kPos0)->ImgChoose->GetSprite()->Name(), "t_zhuangbei_weixuan");
    EXPECT_FLOAT_EQ(Obj(kBag, kPos0)->GetComponent<engine::RectTransform>()->Width(), 200) << "marks at their native size";

    TapChild(kBag, kPos1);
    EXPECT_FALSE(DetailsFlag());
    EXPECT_EQ(bag->CurChooseEquip(), nullptr);
    EXPECT_FALSE(Active(kBag, "Content/Details"));
}

TEST_F(BagUITest, RepairByOneSpendsTheCostsAndRefusesWhenShortOrFull) {
    EquipTwo();  // 103: 2 of 5, repair costs 3 wood
    SetSource(3, 4);
    Open(kBag, {std::string("MenuUI")});
    TapChild(kBag, kPos1);
    // One repair adds one point and costs 3 wood: durability goes from 2 to 3 and wood from 4 to
    // 1. The cost turns to the colour for too little at once, as 1 no longer covers the next
    // repair.
    TapChild(kBag, "Content/Details/Btn/BtnAdd");
    EXPECT_EQ(Player().GetWeaponDurability(103), 3);
    EXPECT_EQ(Player().GetSourceNum(3), 1);
    EXPECT_EQ(TextOf(kBag, "Content/Details/BG/TextDurability"), "3/5");
    EXPECT_EQ(TextOf(kBag, std::string(kPos1) + "/Dur"), "3/5");
    EXPECT_EQ(Get<SourceItem>(kBag, "Content/Details/UseSource/UseSourceItem_0")->TxtNum->GetColor(), Const::ColorNotEnough);

    TapChild(kBag, "Content/Details/Btn/BtnAdd");  // 1 wood of 3
    EXPECT_EQ(Player().GetWeaponDurability(103), 3);
    // The refusal may appear in the log or as the hint screen, and either one is accepted.
    EXPECT_TRUE(log.Contains("材料不足") || Showing(HintUI::NAME));
    SetSource(3, 30);
    // The argument is a difference, not a new value: 5 on top of 3 is enough to reach the maximum
    // of 5. With 30 wood at hand, only the full durability can stop the repair.
    Player().ChangeWeaponDurability(103, 5);
    TapChild(kBag, "Content/Details/Btn/BtnAdd");
    EXPECT_EQ(Player().GetSourceNum(3), 30) << "full: nothing spent";
}

TEST_F(BagUITest, EmptySlotsByOpener) {
    struct Case {
        const char* opener;  // "" opens the bag without arguments
        // Whether the opener is still showing after the empty slot has led to the smithy. It is
        // not checked for the row without an opener.
        bool openerStays;
    } cases[] = {{"", true}, {"MenuUI", true}, {"SmithyUI", true}, {"LevelUI", false}, {"InnUI", false}, {"ChestPavilionUI", false}};
    for (const Case& c : cases) {
        const std::string opener = c.opener;
        // The opener is really opened first, because passing its name to the bag does not show it,
        // and the check afterwards needs a screen that could have been closed.
        if (!opener.empty()) Open(opener);
        Open(kBag, opener.empty() ? UIArgs{} : UIArgs{opener});
        ASSERT_TRUE(Showing(kBag)) << opener;
        TapChild(kBag, kPos0);  // an empty weapon slot
        Frames(20);
        EXPECT_FALSE(Showing(kBag)) << opener;
        EXPECT_TRUE(Showing("SmithyUI")) << opener;
        if (!opener.empty()) {
            EXPECT_EQ(Showing(opener), c.openerStays) << opener;
        }
        // A smithy left open would make the next row's check pass without the bag having done
        // anything, so each row starts with these screens closed.
        UIManager::Instance().CloseGameUI("SmithyUI");
        if (!opener.empty()) UIManager::Instance().CloseGameUI(opener);
        Frames(20);
    }
}

// Mend: the empty armour and medicine slots close the bag only; the opener stays and no other
// screen opens.
TEST_F(BagUITest, EmptyArmourAndMedicineSlotsCloseTheBagOnly) {
    for (const char* slot : {"Content/Board/Equip/line2/Pos3", "Content/Board/Equip/line2/Pos4"}) {
        // The inn is an opener that an empty weapon slot does close, so its staying open here sets
        // these two slots apart from the weapon slots.
        Open("InnUI");
        Open(kBag, {std::string("InnUI")});
        TapChild(kBag, slot);
        Frames(20);
        EXPECT_FALSE(Showing(kBag)) << slot;
        EXPECT_TRUE(Showing("InnUI")) << slot;
        EXPECT_FALSE(Showing("SmithyUI")) << slot;
        UIManager::Instance().CloseGameUI("InnUI");
        Frames(5);
    }
}

// Mend: a refill video answered after the details were closed refills nothing.
TEST_F(BagUITest, VideoRefillPaysTheChosenWeaponAndNothingOnceTheDetailsAreClosed) {
    EquipTwo();
    Open(kBag, {std::string("MenuUI")});
    BagUI* bag = Bag();
    TapChild(kBag, kPos1);
    // Called directly, since the ad button stays hidden without a video service. The weapon goes
    // from 2 to its maximum of 5, and this is checked without a frame in between.
    bag->BtnEvnt_ADReplenish();
    EXPECT_EQ(Player().GetWeaponDurability(103), 5);
    // Brings the weapon from 5 down to 1. At full durability a wrongly paid refill would go
    // unnoticed.
    Player().ChangeWeaponDurability(103, -4);
    TapChild(kBag, kPos1);  // closes the details
    ASSERT_EQ(bag->CurChooseEquip(), nullptr);
    bag->BtnEvnt_ADReplenish();
    EXPECT_EQ(Player().GetWeaponDurability(103), 1);
}

TEST_F(BagUITest, BackgroundClosesAndTheWeaponGuideAsksForItsStepAtTheClose) {
    EquipTwo();
    // Set before the bag opens, because the marker on the slot is expected as soon as the bag is
    // showing.
    GuideLineManager::Instance().curGuideLineID = GuideLineID::GuideLineSmithyWeapon;
    Open(kBag, {std::string("SmithyUI")});
    EXPECT_TRUE(Active(kBag, std::string(kPos0) + "/GuideLine_EquipWeapon")) << "the marker sits on weapon 101's slot";
    TapChild(kBag, kPos0);
    TapLeftEdge();  // the dimmed background
    EXPECT_FALSE(Showing(kBag));
    // The whole list is compared, so this also shows that opening the bag and choosing a weapon
    // made no guide calls, and that the old guide is closed before the next step is shown.
    EXPECT_EQ(guideCalls, (std::vector<std::string>{"CloseGuide(7)", "ShowGuide(7,9)"}));
}

}  // namespace

namespace {

TEST_F(BagUITest, SlotWithAnIdWithoutARowShowsEmpty) {
    Player().UseWeapon(777);  // no EquipData row
    // Makes sure the unknown id really occupies the slot. Otherwise the checks below would pass on
    // a slot that is simply empty.
    ASSERT_EQ(Player().CurUsedWeapon()[0], 777u);
    Open(kBag, {std::string("MenuUI")});
    auto* slot = Get<BagEquipItem>(kBag, kPos0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->equipData, nullptr);
    EXPECT_FALSE(slot->ImgIcon->Enabled());
    EXPECT_TRUE(slot->ImgAdd->Enabled());
    // TextOf answers "<no text>" when the component is missing, so an empty result means the label
    // is there and has been cleared.
    EXPECT_EQ(TextOf(kBag, std::string(kPos0) + "/Dur"), "");
}

}  // namespace
