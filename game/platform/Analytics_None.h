/*
 * Overrides the analytics interface with empty bodies, so callers can hold a real platform object
 * while no event goes out.
 */
#pragma once
// The back end that sends nothing.
#include "platform/IAnalyticsPlatform.h"

namespace MGameAnalytics {

// The parameters are unnamed because no body reads them. The override on each method makes a
// changed signature in the interface fail to compile here instead of leaving an unrelated method
// behind. A new pure virtual event needs an empty body here too, or the class can no longer be
// created.
class Analytics_None final : public IAnalyticsPlatform {
public:
    void Initialize() override {}
    void LevelStart(const std::string&, const std::string&) override {}
    void LevelFinish(const std::string&) override {}
    void LevelFailed(const std::string&) override {}
    void NewGuide(const std::string&, int) override {}
    void FirstOpenMenuUI() override {}
    void LevelGoal2(const std::string&) override {}
    void LevelGoal3(const std::string&) override {}
    void WeaponUse(const std::string&, const std::string&) override {}
    void WeaponBuild(const std::string&) override {}
    void WeaponRepair(const std::string&) override {}
    void ChestOpen(const std::string&) override {}
    void TaskComplete(const std::string&) override {}
    void TaskGetAward(const std::string&) override {}
    void RewardVideo(const std::string&, const std::string&) override {}
    void level_Analytics(const std::string&, const std::string&, bool) override {}
    void GuideFinish(int) override {}
    void GuideShow(int, int) override {}
    void propsGet(uint32_t, int) override {}
    void propsUse(uint32_t, int) override {}
    void OpenUI(const std::string&) override {}
    void InnTreatment() override {}
};

}  // namespace MGameAnalytics
