/*
 * Answers the display's questions about the running level and the guide, each through a
 * replaceable function held in one shared Links object. An empty function means the default:
 * ReadRunningLevel for the level, GuideLineManager for the guide. The Use functions fill the slots
 * and Reset empties them again.
 */
#include "screens/HudLinks.h"

#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "tutorial/GuideLineManager.h"

namespace {

struct Links {
    std::function<HudLevelInfo()> level;
    std::function<int()> guideProgress;
    std::function<void(int, int)> showGuide;
};

Links& TheLinks() {
    // Created at first use, so calls during static initialization also find it ready.
    static Links links;
    return links;
}

HudLevelInfo ReadRunningLevel() {
    HudLevelInfo info;
    auto& manager = GameLogic::LevelManager::Instance();
    GameLogic::LevelControl* control = manager.LvCtrl_Current();
    // With no controller or no level data the answer keeps its defaults: running false, levelId 0.
    if (!control || !control->LevelData) return info;
    const ::LevelData& data = *control->LevelData;
    info.running = true;
    info.levelId = manager.CurLevelID;
    info.goalIcon = data.GoalIcon;
    info.goalCount = data.GoalCount;
    info.hasSubGoal2 = data.HasSubGoal2;
    info.hasSubGoal3 = data.HasSubGoal3;
    // goalState is not filled in here and stays None.
    return info;
}

int SavedGuideProgress() { return GuideLineManager::Instance().CurMainLineGuideID(); }

}  // namespace

HudLevelInfo HudLinks::CurrentLevel() {
    const Links& links = TheLinks();
    return links.level ? links.level() : ReadRunningLevel();
}

int HudLinks::CurLevelID() { return CurrentLevel().levelId; }

int HudLinks::CurGuideLineID() {
    const Links& links = TheLinks();
    return links.guideProgress ? links.guideProgress() : SavedGuideProgress();
}

int HudLinks::CurMainLineGuideID() { return CurGuideLineID(); }

void HudLinks::ShowGuide(int guide, int step) {
    const Links& links = TheLinks();
    if (links.showGuide) links.showGuide(guide, step);
    else GuideLineManager::Instance().ShowGuide(static_cast<GuideLineID>(guide), step);
}

void HudLinks::UseLevel(std::function<HudLevelInfo()> read) { TheLinks().level = std::move(read); }

void HudLinks::UseGuide(std::function<int()> progress, std::function<void(int, int)> show) {
    // Passing an empty function for one of the two puts that one back on its default.
    TheLinks().guideProgress = std::move(progress);
    TheLinks().showGuide = std::move(show);
}

void HudLinks::Reset() { TheLinks() = Links{}; }
