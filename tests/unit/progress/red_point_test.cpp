// The smithy dot (the chest and inn dots are tested with the queue and the tasks).
#include "ProgressFixture.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageID.h"

using namespace progress_test;

// Moves one player's stock up and down and checks what it allows, first through the smithy dot and
// then through the cost helpers of CommonFunction. The dot is lit by an unlocked weapon not yet
// shown, or by one that is unlocked, not owned and affordable, and its message goes out only when
// it flips. Each step starts from the stock the previous one left, so the order matters.
TEST_F(ProgressTest, TheSmithyDotOnlyCountsWeaponsTheSmithyCanForge) {
    PlayerData& pd = Start();
    RedPointManager& dots = *RedPointManager::Instance();
    int* sent = Count(MessageID::REDPOINT_SMITHY);
    EXPECT_TRUE(dots.SmithyState()) << "unlocked weapons never shown";

    for (uint32_t id : {101u, 103u, 104u, 105u, 301u}) pd.SetTipWeaponUnlock(id);
    dots.UpdateSmithy();
    EXPECT_TRUE(dots.SmithyState()) << "101 costs nothing";
    pd.CreateWeapon(101, 3);
    EXPECT_FALSE(dots.SmithyState()) << "forging refreshes the dot";
    EXPECT_EQ(*sent, 1);

    pd.ObtainSource(2, 20);
    EXPECT_FALSE(dots.SmithyState()) << "102 is affordable but locked: the smithy cannot forge it";
    pd.ObtainSource(3, 14);
    EXPECT_FALSE(dots.SmithyState());
    pd.ObtainSource(3, 1);  // 103 (15 wood) affordable
    EXPECT_TRUE(dots.SmithyState()) << "every material change recomputes";
    pd.ConsumeSource(3, 1);
    EXPECT_FALSE(dots.SmithyState());

    passed[12] = true;  // 102 unlocks, not yet shown
    // Gaining 0 changes no stock but makes the dot recompute, which picks up the new unlock.
    pd.ObtainSource(5, 0);
    EXPECT_TRUE(dots.SmithyState());
    pd.SetTipWeaponUnlock(102);
    pd.ObtainSource(5, 0);
    EXPECT_TRUE(dots.SmithyState()) << "shown, but 20 stone are in stock";
    // 19 stone no longer pay for 102, so the dot goes out.
    pd.ConsumeSource(2, 1);
    EXPECT_FALSE(dots.SmithyState());
    EXPECT_EQ(*sent, 5) << "one message per change";

    pd.ObtainSource(2, 1000);
    pd.ObtainSource(3, 1000);
    pd.ObtainSource(5, 1000);
    for (uint32_t id : {102u, 103u, 104u, 105u, 301u}) pd.CreateWeapon(id, 1);
    EXPECT_FALSE(dots.SmithyState()) << "every weapon owned; the free armour is not a smithy weapon";
}

TEST_F(ProgressTest, CostChecksOverThePlayersMaterials) {
    PlayerData& pd = Start();
    pd.ObtainSource(2, 10);
    EXPECT_TRUE(CommonFunction::CheckSourceEnough(ResDrop{2, 10}));
    EXPECT_FALSE(CommonFunction::CheckSourceEnough(std::vector<ResDrop>{{2, 5}, {3, 1}}));
    EXPECT_TRUE(CommonFunction::CheckSourceEnough(std::vector<ResDrop>{}));
    EXPECT_EQ(CommonFunction::CheckSourceNoEnough(ResDrop{2, 13}), 3);
    // Two entries for one material are spent one after the other, 10 - 4 - 6 = 0, and the last
    // event shows 6, not a merged 10.
    CommonFunction::UseSourceList({{2, 4}, {2, 6}});
    EXPECT_EQ(pd.GetSourceNum(2), 0);
    EXPECT_EQ(events.back(), (Event{"propsUse", 2, 6}));
}
