// The developer switchboard on "Main" in the test-data scene: each set flag runs its operation once
// and is cleared; a missing weapon is logged and nothing is made.
#include <gtest/gtest.h>

#include "developer/GMConfig.h"
#include "engine/system/Log.h"
#include "progress/PlayerData.h"
#include "unit/screens/ScreensFixture.h"

namespace {

class GMConfigTest : public test::ScreensFixture {
protected:
    std::string DeveloperScene() const override { return "test-data"; }
};

TEST_F(GMConfigTest, SetFlagsRunOnceOnTheNextUpdate) {
    GMConfig* gm = GMConfig::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->GetGameObject(), scene_->Find("/Main")) << "on Main itself";
    PlayerData& player = *PlayerData::Instance();
    const int before = player.GetSourceNum(1);
    gm->addSource = true;
    gm->addWeapon = true;
    gm->weaponid = 101;
    gm->MyUpdate();
    gm->MyUpdate();
    EXPECT_EQ(player.GetSourceNum(1), before + 10);
    EXPECT_TRUE(player.HasWeapon(101));
    EXPECT_FALSE(gm->addSource || gm->addWeapon || gm->addChest);

    gm->weaponid = 7777;
    gm->addWeapon = true;
    gm->MyUpdate();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "武器id不存在 = 7777"), 1);
    EXPECT_FALSE(player.HasWeapon(7777));
}

}  // namespace
