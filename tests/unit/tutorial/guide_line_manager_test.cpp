// The guide manager as the menu screens use it before the guide screen exists: finishing raises
// the saved progress one step at a time and only for the current guide, the other calls reach the
// recorder and change nothing, and the guide weapon's forge gate reads the player's materials.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/helpers/CommonFunction.h"
#include "tutorial/GuideLineManager.h"
#include "unit/progress/ProgressFixture.h"

namespace {

class GuideLineManagerTest : public progress_test::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        GuideLineManager::SetRecorder([this](const GuideLineCall& c) { calls.push_back(c.ToString()); });
    }
    void TearDown() override {
        GuideLineManager::SetRecorder(nullptr);
        ProgressTest::TearDown();
    }
    std::vector<std::string> calls;
    GuideLineManager& guide() { return GuideLineManager::Instance(); }
};

TEST_F(GuideLineManagerTest, FinishRaisesTheSavedProgressOnlyForTheCurrentGuide) {
    PlayerData& pd = Start();
    pd.SetCurMainLineGuideID(5);
    guide().Initialize();
    EXPECT_EQ(guide().curGuideLineID, GuideLineID::GuideLineSmithy);

    guide().FinishGuide(GuideLineID::GuideLineSmithyWeapon, true);  // not current: ignored
    EXPECT_EQ(pd.CurMainLineGuideID(), 5);
    guide().FinishGuide(GuideLineID::GuideLineSmithy, true);
    guide().FinishGuide(GuideLineID::GuideLineLevel_A_Smithy, false);
    EXPECT_EQ(pd.CurMainLineGuideID(), 7);
    EXPECT_EQ(guide().CurMainLineGuideID(), 7);
    EXPECT_EQ(guide().curGuideLineID, GuideLineID::GuideLineSmithyWeapon);

    guide().ShowGuide(GuideLineID::GuideLineSmithyWeapon, 4);
    guide().ShowGuide();
    guide().CloseGuide(GuideLineID::GuideLineSmithy);
    guide().CloseGuide();
    guide().CheckMainLineGuide();
    EXPECT_EQ(calls, (std::vector<std::string>{"FinishGuide(5,true)", "FinishGuide(6,false)", "ShowGuide(7,4)", "ShowGuide(7)",
                                               "CloseGuide(5)", "CloseGuide(7)", "CheckMainLineGuide()"}));
    EXPECT_EQ(pd.CurMainLineGuideID(), 7);  // showing and closing leave the progress alone
}

// Weapon 101 of the tables is free to forge; these rows give it a cost of stone (2) and wood (3).
TEST_F(GuideLineManagerTest, GuideWeaponGateOverThePlayersMaterials) {
    auto rows = progress_test::EquipRows();
    rows[0]["CreateID_1"] = 2;
    rows[0]["CreateNum_1"] = 15;
    rows[0]["CreateID_2"] = 3;
    rows[0]["CreateNum_2"] = 10;
    tables.Set("EquipData", rows);
    PlayerData& pd = Start();
    ASSERT_NE(guide().GuideWeaponData(), nullptr);
    struct Case {
        int stone, wood;
        bool can;
    } cases[] = {{15, 10, true}, {5, 0, true} /* short 10 + 10 */, {4, 0, false} /* 21 */, {0, 4, false} /* 15 + 6 */, {14, 9, true}};
    for (const Case& c : cases) {
        pd.ConsumeSource(2, pd.GetSourceNum(2));
        pd.ConsumeSource(3, pd.GetSourceNum(3));
        pd.ObtainSource(2, c.stone);
        pd.ObtainSource(3, c.wood);
        EXPECT_EQ(CommonFunction::CanGuideSmithyWeaponCreate(), c.can) << c.stone << " stone, " << c.wood << " wood";
    }
}

TEST_F(GuideLineManagerTest, MissingGuideWeaponRowIsLoggedAndCannotBeForged) {
    tables.Set("EquipData", nlohmann::json::array());
    Start();
    GuideLineManager::DestroyDetached();  // a fresh manager, which has logged nothing yet
    engine::LogCapture log;
    EXPECT_FALSE(CommonFunction::CanGuideSmithyWeaponCreate());
    EXPECT_FALSE(CommonFunction::CanGuideSmithyWeaponCreate());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "错误的武器ID 配置101"), 1) << "logged once, every test false";
}

}  // namespace
