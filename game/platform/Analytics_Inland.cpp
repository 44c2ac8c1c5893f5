/*
 * Turns the game's analytics events into calls on the SDK bridge. Events with a bridge method of
 * their own use it; many others are reduced to an event id, one key and one value and pass through
 * Map. Each send goes through InlandSdkTools::IfPresent, so an event raised while no bridge lives
 * is lost and not kept for later. The ids, keys and joined values are sent words, so a changed
 * spelling starts a separate series in the statistics.
 */
#include "platform/Analytics_Inland.h"

#include "platform/GameAnalyticsStr.h"
#include "platform/InlandSdkTools.h"
#include "tutorial/GuideLineID.h"

namespace MGameAnalytics {
namespace {

// The lambda captures by reference, so it must run before this call returns.
void Map(const std::string& eventId, const std::string& key, const std::string& value) {
    InlandSdkTools::IfPresent([&](InlandSdkTools& sdk) { sdk.CustomEventMap(eventId, key, value); });
}

}  // namespace

std::string Analytics_Inland::GuideLineName(int guideid) {
    // The leading :: reaches the free function; without it the call would find this member and
    // recurse for ever. An id with no name is sent as its digits, so an unnamed 999 becomes "999".
    const std::string name = ::GuideLineName(guideid);
    return name.empty() ? std::to_string(guideid) : name;
}

void Analytics_Inland::LevelStart(const std::string& lvID, const std::string& scene) {
    InlandSdkTools::IfPresent([&](InlandSdkTools& sdk) { sdk.LevelStart(lvID, scene); });
}
void Analytics_Inland::LevelFinish(const std::string& lvID) {
    InlandSdkTools::IfPresent([&](InlandSdkTools& sdk) { sdk.LevelFinish(lvID); });
}
void Analytics_Inland::LevelFailed(const std::string& lvID) {
    InlandSdkTools::IfPresent([&](InlandSdkTools& sdk) { sdk.LevelFail(lvID); });
}
// Name and step share one value: "GuideLv1" with step 3 sends "GuideLv1_3".
void Analytics_Inland::NewGuide(const std::string& guideName, int step) { Map("Guide", "Guide", guideName + "_" + std::to_string(step)); }
void Analytics_Inland::FirstOpenMenuUI() {
    InlandSdkTools::IfPresent([](InlandSdkTools& sdk) { sdk.CustomEvent("FirstOpenMenuUI"); });
}
void Analytics_Inland::LevelGoal2(const std::string& lvID) { Map("LevelGoal", "LevelGoal2", lvID); }
void Analytics_Inland::LevelGoal3(const std::string& lvID) { Map("LevelGoal", "LevelGoal3", lvID); }
// Here the weapon id is the key and the level the value, whereas building and repairing use a
// fixed word as key and the id as value.
void Analytics_Inland::WeaponUse(const std::string& id, const std::string& lvID) { Map("WeaponUse", id, lvID); }
void Analytics_Inland::WeaponBuild(const std::string& id) { Map("Weapon", "WeaponBuild", id); }
void Analytics_Inland::WeaponRepair(const std::string& id) { Map("Weapon", "WeaponRepair", id); }
void Analytics_Inland::ChestOpen(const std::string& id) { Map("Box", "BoxOpen", id); }
void Analytics_Inland::TaskComplete(const std::string& id) { Map("Task", "TaskComplete", id); }
void Analytics_Inland::TaskGetAward(const std::string& id) { Map("Task", "TaskGetAward", id); }
void Analytics_Inland::RewardVideo(const std::string& scene, const std::string& rewardState) {
    InlandSdkTools::IfPresent([&](InlandSdkTools& sdk) {
        // The left side is a std::string, so == compares the text and not pointers. A state other
        // than these two, such as VideoComplete, sends nothing from this back end.
        if (rewardState == GameAnalyticsStr::RewardState::BtnShow) {
            sdk.RewardBtnShow(scene);
        } else if (rewardState == GameAnalyticsStr::RewardState::BtnClick) {
            sdk.RewardBtnClick(scene);
        }
    });
}
void Analytics_Inland::level_Analytics(const std::string& lvid, const std::string& status, bool isNew) {
    // Level "12" with status "start" and isNew true sends "level_12_start_1"; a level passed
    // before ends in "_0".
    Map("level_Analytics", "level", "level_" + lvid + "_" + status + "_" + (isNew ? "1" : "0"));
}
void Analytics_Inland::GuideFinish(int guideid) { Map("GuideFinish", GuideLineName(guideid), "1"); }
void Analytics_Inland::GuideShow(int guideid, int idx) { Map("GuideShow", GuideLineName(guideid), std::to_string(idx)); }
void Analytics_Inland::propsGet(uint32_t id, int num) {
    // The count goes over as a number; only the id becomes text.
    InlandSdkTools::IfPresent([&](InlandSdkTools& sdk) { sdk.customEventValue("propsGet", std::to_string(id), num); });
}
void Analytics_Inland::propsUse(uint32_t id, int num) {
    InlandSdkTools::IfPresent([&](InlandSdkTools& sdk) { sdk.customEventValue("propUse", std::to_string(id), num); });
}
void Analytics_Inland::OpenUI(const std::string& uiname) { Map(strEventOpenUI, strEventOpenUI, uiname); }
void Analytics_Inland::InnTreatment() {
    InlandSdkTools::IfPresent([](InlandSdkTools& sdk) { sdk.CustomEvent(strEventInnTreatment); });
}

}  // namespace MGameAnalytics
