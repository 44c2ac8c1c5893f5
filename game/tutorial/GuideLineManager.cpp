#include "tutorial/GuideLineManager.h"

#include <utility>

#include "Config/ConfigManger.h"
#include "Config/EquipData.h"
#include "framework/states/MDebug.h"
#include "platform/GameAnalyticsUtil.h"
#include "progress/PlayerData.h"

namespace {

GuideLineManager::Recorder& TheRecorder() {
    static GuideLineManager::Recorder recorder;
    return recorder;
}

int Id(GuideLineID id) { return static_cast<int>(id); }

}  // namespace

std::string GuideLineCall::ToString() const {
    std::string s = op + "(";
    if (guide >= 0) s += std::to_string(guide);
    if (idx >= 0) s += "," + std::to_string(idx);
    if (op == "FinishGuide") s += closeguide ? ",true" : ",false";
    return s + ")";
}

void GuideLineManager::SetRecorder(Recorder recorder) { TheRecorder() = std::move(recorder); }

void GuideLineManager::Record(GuideLineCall call) {
    // A copy, so a recorder that replaces itself while it runs stays alive.
    if (auto recorder = TheRecorder()) recorder(call);
}

void GuideLineManager::Initialize() { curGuideLineID = static_cast<GuideLineID>(CurMainLineGuideID()); }

int GuideLineManager::CurMainLineGuideID() const {
    const PlayerData* player = PlayerData::Instance();
    return player ? player->CurMainLineGuideID() : 0;
}

const Config::EquipData* GuideLineManager::GuideWeaponData() const {
    const auto* row = Config::ConfigManger::Instance().GetData<Config::EquipData>(GuideWeaponID);
    if (!row) MDebug::LogError("错误的武器ID 配置" + std::to_string(GuideWeaponID));
    return row;
}

void GuideLineManager::ShowGuide() { Record({"ShowGuide", Id(curGuideLineID)}); }
void GuideLineManager::ShowGuide(GuideLineID guideid) { Record({"ShowGuide", Id(guideid)}); }
void GuideLineManager::ShowGuide(GuideLineID guideid, int idx) { Record({"ShowGuide", Id(guideid), idx}); }
void GuideLineManager::CloseGuide() { Record({"CloseGuide", Id(curGuideLineID)}); }
void GuideLineManager::CloseGuide(GuideLineID guideid) { Record({"CloseGuide", Id(guideid)}); }
void GuideLineManager::CheckMainLineGuide() { Record({"CheckMainLineGuide"}); }

void GuideLineManager::FinishGuide(GuideLineID guideid, bool closeguide) {
    if (guideid == curGuideLineID) FinishGuide(closeguide);
}

void GuideLineManager::FinishGuide(bool closeguide) {
    Record({"FinishGuide", Id(curGuideLineID), -1, closeguide});
    PlayerData* player = PlayerData::Instance();
    if (!player) return;
    // The finished guide is the saved one, named before the progress moves on.
    GameAnalyticsUtil::GuideFinish(player->CurMainLineGuideID());
    player->SetCurMainLineGuideID(player->CurMainLineGuideID() + 1);
    curGuideLineID = static_cast<GuideLineID>(player->CurMainLineGuideID());
}
