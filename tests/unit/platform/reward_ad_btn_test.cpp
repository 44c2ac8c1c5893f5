// The ad buttons' registry and the ad manager on a recording SDK channel: which buttons show,
// what a click asks of the SDK, and who is paid for which answer.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "framework/messaging/Scheduler.h"
#include "framework/widgets/UIButton.h"
#include "platform/AwardAdType.h"
#include "platform/GameADManager.h"
#include "platform/RewardADBtnHandler.h"
#include "PlatformFixture.h"

namespace platform_test {
namespace {

// Gives each test a bridge on the recording channel and an empty scheduler. Tests make buttons
// with Make, register them with Show, click through OnClick, feed the SDK's reply in with Answer
// and then step the scheduler with Frame until payment is due.
class AdsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The scheduler is one shared instance, so work left over from an earlier test would
        // otherwise run in this one's first frame.
        Scheduler::Instance().Clear();
        MakeBridge();
    }
    void TearDown() override {
        // The registered callbacks refer to AdButton variables of the test body, which no longer
        // exist at this point, so they are dropped before anything could run them.
        RewardADBtnHandler::Reset();
        Scheduler::Instance().Clear();
        PlatformTest::TearDown();
    }
    struct AdButton {
        engine::GameObject* obj;
        UIButton* btn;
        int paid = 0;
    };
    // Starts with paid at 0. The result has to be kept in a variable before Show is called,
    // because Show remembers that variable's address.
    AdButton Make(const char* name) {
        engine::GameObject* o = scene_->CreateObject(name);
        return AdButton{o, o->AddComponent<UIButton>()};
    }
    void Show(AdButton& b, AwardAdType scene) {
        // The callback holds b by reference, so b must outlive its registration and must not be
        // moved or copied elsewhere in the meantime.
        RewardADBtnHandler::RewardADBtnShow(b.btn, [&b] { ++b.paid; }, scene);
    }
    // One game frame as the scheduler sees it: the answers of a frame come before its tick.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) Scheduler::Instance().Update();
    }
    // Calls the manager directly, without a platform message. The result says whether a waiting
    // video took the answer.
    bool Answer(bool success) {
        GameADManager* ads = GameADManager::Instance();
        return success ? ads->ShowAwardVideoCallBack() : ads->ShowAwardVideoFailedCallBack();
    }
    // Counts over calls_ since it was last cleared; each comparison adds 0 or 1.
    int Count(const std::string& method) const {
        int n = 0;
        for (const RecordedCall& c : calls_) n += c.method == method;
        return n;
    }
};

// A button shows only if includeAD and showState are both true; readiness does not hide it but
// decides what a click does. The click is also invoked on the hidden buttons, which must then ask
// for neither a video nor a load.
TEST_F(AdsTest, SwitchesAndReadinessDecideTheButtonAndTheClick) {
    struct Case {
        bool includeAD, incentive, ready;
        bool shown;
        int videos, loads;
    } cases[] = {
        {true, true, true, true, 1, 0},
        {true, true, false, true, 0, 1},  // no video ready: load one, tell the player
        {false, true, true, false, 0, 0},
        {true, false, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        calls_.clear();
        channel_->answers["includeAD"] = c.includeAD;
        channel_->answers["showState"] = c.incentive;
        channel_->answers["isReadyRewardVideo"] = c.ready;
        AdButton b = Make("Btn");
        Show(b, AwardAdType::ChestTimeReduce);
        EXPECT_EQ(b.obj->ActiveSelf(), c.shown);
        b.btn->OnClick().Invoke();
        EXPECT_EQ(Count("showRewardVideoAD"), c.videos);
        EXPECT_EQ(Count("loadRewardVideo"), c.loads);
        // b ends with this round, so its registration, which refers to it, has to go first.
        RewardADBtnHandler::RewardADBtnClose(b.btn);
    }
}

// Two buttons share one scene and a third has another. One click and one success pay both of the
// first scene, each once, although inn1 was registered twice.
TEST_F(AdsTest, ASuccessPaysEachButtonOfItsSceneOnceOnTheNextFrame) {
    AdButton inn1 = Make("Inn1"), inn2 = Make("Inn2"), chest = Make("Chest");
    Show(inn1, AwardAdType::InnTaskDaily);
    Show(inn2, AwardAdType::InnTaskDaily);
    Show(chest, AwardAdType::ChestTimeReduce);
    Show(inn1, AwardAdType::InnTaskDaily);  // shown again: still one listener
    inn1.btn->OnClick().Invoke();
    EXPECT_EQ(Count("showRewardVideoAD"), 1);
    EXPECT_EQ(GameADManager::Instance()->PendingScene().value_or(""), "InnTaskDaily");

    EXPECT_TRUE(Answer(true));
    Frame();  // the answer's own frame
    EXPECT_EQ(inn1.paid + inn2.paid, 0) << "never within the answer's frame";
    Frame();
    EXPECT_EQ(inn1.paid, 1);
    EXPECT_EQ(inn2.paid, 1) << "one video pays every button of its scene";
    EXPECT_EQ(chest.paid, 0) << "scene A never pays B";

    EXPECT_FALSE(Answer(true)) << "a second success finds no video waiting";
    EXPECT_FALSE(Answer(false));
    Frame(3);
    EXPECT_EQ(inn1.paid, 1);
    EXPECT_EQ(inn2.paid, 1);
    EXPECT_FALSE(GameADManager::Instance()->PendingScene());
}

// Each step leaves paid at 0 for a different reason: a failed video, a button closed while its
// video was running, and a button destroyed in that time.
TEST_F(AdsTest, FailureLateAnswersAndGoneButtonsPayNothing) {
    AdButton a = Make("A"), b = Make("B");
    Show(a, AwardAdType::BagReplenish);
    a.btn->OnClick().Invoke();
    EXPECT_TRUE(Answer(false));
    EXPECT_FALSE(Answer(true)) << "the failure took the waiting video";
    Frame(3);
    EXPECT_EQ(a.paid, 0);

    // Closed before the answer: the registration is gone, nothing pays.
    a.btn->OnClick().Invoke();
    RewardADBtnHandler::RewardADBtnClose(a.btn);
    EXPECT_FALSE(a.obj->ActiveSelf());
    // Still true, because the manager was waiting for this video; closing the button removed the
    // one to be paid, not the pending answer.
    EXPECT_TRUE(Answer(true));
    Frame(3);
    EXPECT_EQ(a.paid, 0);

    // A destroyed button's entry is dropped; the answer reaches nobody and nothing breaks.
    Show(b, AwardAdType::SmithySource);
    b.btn->OnClick().Invoke();
    scene_->Destroy(b.obj);
    // A scene frame, unlike Frame, which steps only the scheduler. It completes the destruction
    // before the answer comes.
    scene_->Tick(1.0 / 60.0);
    EXPECT_TRUE(Answer(true));
    Frame(3);
    EXPECT_TRUE(RewardADBtnHandler::Report()["buttons"].empty());
    EXPECT_TRUE(RewardADBtnHandler::Report()["paid"].empty());

    // Closing a button never registered only hides it.
    AdButton c = Make("C");
    RewardADBtnHandler::RewardADBtnClose(c.btn);
    EXPECT_FALSE(c.obj->ActiveSelf());
    RewardADBtnHandler::RewardADBtnShow(nullptr, [] {}, AwardAdType::BagReplenish);  // ignored
}

// Needs no scene or bridge. Bridge calls carry these texts as the name of the ad scene, so a
// renamed member changes what the SDK is sent. A number outside the enum gives an empty text.
TEST(RewardADBtnHandlerNames, SceneTextsAreTheMemberNames) {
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

}  // namespace
}  // namespace platform_test
