// The analytics events the menu screens and the guide manager send, as they reach the SDK bridge
// (a recording channel in place of the desktop stand-in): each screen action to its exact calls,
// and no screen event while the main-line guide screen shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameAnalyticsUtil.h"
#include "platform/SdkChannel.h"
#include "tutorial/GuideLineManager.h"
#include "unit/platform/PlatformFixture.h"
#include "unit/screens/SmithyBagFixture.h"

namespace {

constexpr const char* kInn = "InnUI";
constexpr const char* kRest = "Content/BGTop/Rest";
constexpr const char* kGuideScreen = "MainLineGuideUI";

class ScreenAnalyticsTest : public test::SmithyBagFixture {
protected:
    void SetUp() override {
        SmithyBagFixture::SetUp();
        ASSERT_NE(GameAnalyticsUtil::Platform(), nullptr) << "the start-up chose the back end";
        SdkChannel::Install(std::make_unique<platform_test::RecordingChannel>(&calls_));
    }

    // The screens' and the guide's bridge calls since the last look, as "method(arg,arg)"; the
    // progression's own events (materials, daily tasks) are left out, they follow the day's tasks.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        for (const platform_test::RecordedCall& c : calls_) {
            const std::string event = c.args.empty() ? "" : SdkValueToJson(c.args[0]).dump();
            if (event != R"("OpenUI")" && event != R"("InnTreatment")" && event != R"("GuideFinish")") continue;
            std::string line = c.method + "(";
            for (size_t i = 0; i < c.args.size(); ++i) line += (i ? "," : "") + SdkValueToJson(c.args[i]).dump();
            out.push_back(line + ")");
        }
        calls_.clear();
        return out;
    }
    void Reopen(const std::string& screen) {
        UIManager::Instance().CloseGameUI(screen);
        Frames(40);
        Open(screen);
    }
    void SetHearts(int hp) { Player().ChangeHP(hp - Player().HP()); }
    // A tap on the inn's heal button, counting only the calls it makes.
    void Heal() {
        Take();
        TapChild(kInn, kRest);
    }

    std::vector<platform_test::RecordedCall> calls_;
};

struct Step {
    const char* action;
    std::function<void()> run;
    std::vector<std::string> calls;
};

const std::string kOpenSmithy = R"(CustomEventMap("OpenUI","OpenUI","SmithyUI"))";
const std::string kOpenPavilion = R"(CustomEventMap("OpenUI","OpenUI","ChestPavilionUI"))";
const std::string kOpenInn = R"(CustomEventMap("OpenUI","OpenUI","InnUI"))";
const std::string kTreatment = R"(CustomEvent("InnTreatment"))";

// The guide's events are the guide manager's own: they go out whatever screen shows. The saved
// guide is the smithy's.
std::vector<Step> GuideSteps() {
    return {
        {"a guide that is not the current one finishes",
         [] {
             PlayerData::Instance()->SetCurMainLineGuideID(static_cast<int>(GuideLineID::GuideLineSmithy));
             GuideLineManager::Instance().Initialize();
             GuideLineManager::Instance().FinishGuide(GuideLineID::GuideLineTask, true);
         },
         {}},
        {"the current guide finishes: the saved guide is named, then the progress moves on",
         [] {
             GuideLineManager::Instance().FinishGuide(GuideLineID::GuideLineSmithy, true);
             GuideLineManager::Instance().FinishGuide(GuideLineID::GuideLineLevel_A_Smithy, false);
         },
         {R"(CustomEventMap("GuideFinish","GuideLineSmithy","1"))", R"(CustomEventMap("GuideFinish","GuideLineLevel_A_Smithy","1"))"}},
    };
}

TEST_F(ScreenAnalyticsTest, EachScreenActionSendsItsExactEvents) {
    std::vector<Step> steps = {
        {"the smithy shows", [this] { Open("SmithyUI"); }, {kOpenSmithy}},
        {"the smithy shows again", [this] { Reopen("SmithyUI"); }, {kOpenSmithy}},
        {"the chest pavilion shows", [this] { Open("ChestPavilionUI"); }, {kOpenPavilion}},
        {"the inn shows", [this] { Open(kInn); }, {kOpenInn}},
        {"a heal with full hearts",
         [this] {
             SetHearts(3);
             Heal();
         },
         {}},
        {"a heal short of diamonds",
         [this] {
             SetSource(1, 4);
             SetHearts(1);
             Heal();
         },
         {}},
        {"a heal of two hearts",
         [this] {
             SetSource(1, 12);
             Heal();
         },
         {kTreatment}},
    };
    for (Step& s : GuideSteps()) steps.push_back(std::move(s));
    for (const Step& s : steps) {
        Take();
        s.run();
        EXPECT_EQ(Take(), s.calls) << s.action;
    }
    EXPECT_EQ(Player().CurMainLineGuideID(), static_cast<int>(GuideLineID::GuideLineSmithyWeapon));
}

TEST_F(ScreenAnalyticsTest, WhileTheMainLineGuideShowsTheScreensSendNothingButTheGuideStillReports) {
    Open(kGuideScreen);
    Open("SmithyUI");
    Open("ChestPavilionUI");
    Open(kInn);
    EXPECT_EQ(Take(), std::vector<std::string>{}) << "the three shows";
    SetSource(1, 12);
    SetHearts(1);
    Heal();
    EXPECT_EQ(Player().HP(), 3) << "the heal itself happens";
    EXPECT_EQ(Take(), std::vector<std::string>{});
    for (const Step& s : GuideSteps()) {
        s.run();
        EXPECT_EQ(Take(), s.calls) << s.action;
    }

    // Once the guide screen has closed, the screens count again.
    UIManager::Instance().CloseGameUI(kGuideScreen);
    Frames(40);
    Reopen(kInn);
    SetSource(1, 12);
    SetHearts(1);
    Heal();
    EXPECT_EQ(Take(), std::vector<std::string>{kTreatment});
    Reopen("SmithyUI");
    EXPECT_EQ(Take(), std::vector<std::string>{kOpenSmithy});
}

}  // namespace
