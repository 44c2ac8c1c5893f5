#pragma once
// An analytics back end: where the facade (GameAnalyticsUtil) sends each event, numbers already
// turned into decimal text except where an operation takes them as numbers.
#include <cstdint>
#include <string>

namespace MGameAnalytics {

class IAnalyticsPlatform {
public:
    virtual ~IAnalyticsPlatform() = default;

    virtual void Initialize() = 0;
    virtual void LevelStart(const std::string& lvID, const std::string& scene) = 0;
    virtual void LevelFinish(const std::string& lvID) = 0;
    virtual void LevelFailed(const std::string& lvID) = 0;
    virtual void NewGuide(const std::string& guideName, int step) = 0;
    virtual void FirstOpenMenuUI() = 0;
    virtual void LevelGoal2(const std::string& lvID) = 0;
    virtual void LevelGoal3(const std::string& lvID) = 0;
    virtual void WeaponUse(const std::string& id, const std::string& lvID) = 0;
    virtual void WeaponBuild(const std::string& id) = 0;
    virtual void WeaponRepair(const std::string& id) = 0;
    virtual void ChestOpen(const std::string& id) = 0;
    virtual void TaskComplete(const std::string& id) = 0;
    virtual void TaskGetAward(const std::string& id) = 0;
    virtual void RewardVideo(const std::string& scene, const std::string& rewardState) = 0;
    // isNew: the normal-mode level had not been passed before.
    virtual void level_Analytics(const std::string& lvid, const std::string& status, bool isNew) = 0;
    virtual void GuideFinish(int guideid) = 0;
    virtual void GuideShow(int guideid, int idx) = 0;
    virtual void propsGet(uint32_t id, int num) = 0;
    virtual void propsUse(uint32_t id, int num) = 0;
    virtual void OpenUI(const std::string& uiname) = 0;
    virtual void InnTreatment() = 0;
};

}  // namespace MGameAnalytics
