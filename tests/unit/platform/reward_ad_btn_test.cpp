// The ad buttons' stand-in: with no ad service every button is hidden whatever the screen asks,
// and a reward callback handed over is never run.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "framework/widgets/UIButton.h"
#include "platform/AwardAdType.h"
#include "platform/RewardADBtnHandler.h"

TEST(RewardADBtnHandler, EveryCallHidesTheButtonAndPaysNothing) {
    engine::Scene scene;
    engine::GameObject* obj = scene.CreateObject("BtnAD");
    auto* btn = obj->AddComponent<UIButton>();
    int paid = 0;
    auto reward = [&paid] { ++paid; };

    EXPECT_FALSE(RewardADBtnHandler::AwardVideoBtnState());
    RewardADBtnHandler::RewardADBtnShow(btn, reward, AwardAdType::ChestTimeReduce);
    EXPECT_FALSE(obj->ActiveSelf());
    obj->SetActive(true);
    RewardADBtnHandler::RewardADBtnState(btn, true, reward, AwardAdType::InnTaskDaily);
    EXPECT_FALSE(obj->ActiveSelf());
    obj->SetActive(true);
    RewardADBtnHandler::RewardADBtnClose(btn);
    EXPECT_FALSE(obj->ActiveSelf());
    btn->OnClick().Invoke();  // a tap on the hidden button reaches no reward
    for (int i = 0; i < 3; ++i) scene.Tick(1.0 / 60);
    EXPECT_EQ(paid, 0);
    RewardADBtnHandler::RewardADBtnShow(nullptr, reward, AwardAdType::BagReplenish);  // ignored
}

TEST(RewardADBtnHandler, SceneTextsAreTheMemberNames) {
    const std::pair<AwardAdType, const char*> cases[] = {
        {AwardAdType::ChestTimeReduce, "ChestTimeReduce"}, {AwardAdType::BagReplenish, "BagReplenish"},
        {AwardAdType::SmithyReplenish, "SmithyReplenish"}, {AwardAdType::SmithySource, "SmithySource"},
        {AwardAdType::SettlementMultip, "SettlementMultip"},
        {AwardAdType::SettlementRevival, "SettlementRevival"}, {AwardAdType::InnTaskDaily, "InnTaskDaily"},
    };
    for (const auto& [type, name] : cases) EXPECT_EQ(AwardAdTypeName(type), name);
    EXPECT_EQ(static_cast<int>(AwardAdType::InnTaskDaily), 6);
    EXPECT_EQ(AwardAdTypeName(static_cast<AwardAdType>(42)), "");
}
