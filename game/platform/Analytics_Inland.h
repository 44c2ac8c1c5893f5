#pragma once
// The back end of the publisher's SDK: every event becomes one call of the SDK bridge (dropped
// when no bridge lives).
#include "platform/IAnalyticsPlatform.h"

namespace MGameAnalytics {

class Analytics_Inland final : public IAnalyticsPlatform {
public:
    static constexpr const char* strEventOpenUI = "OpenUI";
    static constexpr const char* strEventInnTreatment = "InnTreatment";

    // The GuideLineID member name of a guide id (the number's text outside the list).
    static std::string GuideLineName(int guideid);

    void Initialize() override {}
    void LevelStart(const std::string& lvID, const std::string& scene) override;
    void LevelFinish(const std::string& lvID) override;
    void LevelFailed(const std::string& lvID) override;
    void NewGuide(const std::string& guideName, int step) override;
    void FirstOpenMenuUI() override;
    void LevelGoal2(const std::string& lvID) override;
    void LevelGoal3(const std::string& lvID) override;
    void WeaponUse(const std::string& id, const std::string& lvID) override;
    void WeaponBuild(const std::string& id) override;
    void WeaponRepair(const std::string& id) override;
    void ChestOpen(const std::string& id) override;
    void TaskComplete(const std::string& id) override;
    void TaskGetAward(const std::string& id) override;
    void RewardVideo(const std::string& scene, const std::string& rewardState) override;
    void level_Analytics(const std::string& lvid, const std::string& status, bool isNew) override;
    void GuideFinish(int guideid) override;
    void GuideShow(int guideid, int idx) override;
    void propsGet(uint32_t id, int num) override;
    void propsUse(uint32_t id, int num) override;
    void OpenUI(const std::string& uiname) override;
    void InnTreatment() override;
};

}  // namespace MGameAnalytics
