/*
 * Decides which main-line guide is due and moves the saved progress. Initialize copies that
 * progress into curGuideLineID and catches up on goals already met; CheckMainLineGuide then picks
 * what to show for the saved value. FinishGuide raises the saved value and copies it back, so the
 * two stay in step. A recorder, when set, takes the show and close calls in place of the screens,
 * while FinishGuide still moves the progress.
 */
#include "tutorial/GuideLineManager.h"

#include <utility>

#include "Config/ConfigManger.h"
#include "Config/EquipData.h"
#include "board/LevelManager.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/screens/UIManager.h"
#include "framework/states/AppStates.h"
#include "framework/states/GameState.h"
#include "framework/states/MDebug.h"
#include "platform/GameAnalyticsUtil.h"
#include "progress/PlayerData.h"
#include "progress/ProgressLinks.h"
#include "tutorial/GuideHistory.h"
#include "tutorial/MainLineGuideUI.h"

namespace {

GuideLineManager::Recorder& TheRecorder() {
    static GuideLineManager::Recorder recorder;
    return recorder;
}

int IdOf(GuideLineID id) { return static_cast<int>(id); }

// Restores a value on leaving the scope.
template <class T>
class ScopedValue {
public:
    // std::exchange stores the new value and hands back the old one, which the destructor restores
    // on each way out of the scope.
    ScopedValue(T& slot, T value) : slot_(slot), saved_(std::exchange(slot, value)) {}
    ~ScopedValue() { slot_ = saved_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& slot_;
    T saved_;
};

}  // namespace

// Negative numbers are left out: ShowGuide with guide 7 and index 3 gives "ShowGuide(7,3)",
// FinishGuide with guide 2, index -1 and closeguide set gives "FinishGuide(2,true)".
std::string GuideLineCall::ToString() const {
    std::string s = op + "(";
    if (guide >= 0) s += std::to_string(guide);
    if (idx >= 0) s += "," + std::to_string(idx);
    if (op == "FinishGuide") s += closeguide ? ",true" : ",false";
    return s + ")";
}

void GuideLineManager::SetRecorder(Recorder recorder) { TheRecorder() = std::move(recorder); }

// True means a recorder took the call, and the caller then leaves out its work on the screens.
bool GuideLineManager::Record(GuideLineCall call) {
    // A copy, so a recorder that replaces itself while it runs stays alive.
    auto recorder = TheRecorder();
    if (!recorder) return false;
    recorder(call);
    return true;
}

void GuideLineManager::Initialize() {
    // Has to come before CheckFinish, whose tests compare curGuideLineID.
    curGuideLineID = static_cast<GuideLineID>(CurMainLineGuideID());
    CheckFinish();
}

// Without player data the progress counts as 0, the first guide.
int GuideLineManager::CurMainLineGuideID() const {
    const PlayerData* player = PlayerData::Instance();
    return player ? player->CurMainLineGuideID() : 0;
}

// A missing row is logged once; later calls return nullptr quietly, so callers test the result.
const Config::EquipData* GuideLineManager::GuideWeaponData() {
    const auto* row = Config::ConfigManger::Instance().GetData<Config::EquipData>(GuideWeaponID);
    if (!row && !weaponMissingLogged_) {
        weaponMissingLogged_ = true;
        MDebug::LogError("错误的武器ID 配置" + std::to_string(GuideWeaponID));
    }
    return row;
}

bool GuideLineManager::LevelPass(int levelId) const { return ProgressLinks::IsLevelPass(levelId); }
bool GuideLineManager::WeaponOwned() const { return CommonFunction::CheckWeaponHas(GuideWeaponID); }
bool GuideLineManager::WeaponUsed() const { return CommonFunction::CheckWeaponUsed(GuideWeaponID); }
bool GuideLineManager::CanMakeWeapon() const { return CommonFunction::CanGuideSmithyWeaponCreate(); }

bool GuideLineManager::WeaponUnlockLevelPassed() {
    const Config::EquipData* row = GuideWeaponData();
    return row && LevelPass(row->UnlockLevelFinish);
}

// The tests stand in guide order and each FinishGuide moves curGuideLineID, so one call can pass
// several guides. From 0, with the first two levels passed and a guide chest held, it goes to 1, 2
// and 3, and stops there because the chest is still held. GuideLineLevel_A_Chest has no test, so
// catching up does not go past 4.
void GuideLineManager::CheckFinish() {
    // Entries that FinishGuide logs during this call are named "catch-up"; the former name comes
    // back at the end.
    ScopedValue<const char*> what(finishWhat_, "catch-up");
    const auto is = [this](GuideLineID id) { return curGuideLineID == id; };
    const PlayerData* player = PlayerData::Instance();
    const bool guideChest = player && player->GetChestNum(GuideChestID) > 0;
    if (is(GuideLineID::GuideLineLevel1) && LevelPass(StartLevelID)) FinishGuide(true);
    if (is(GuideLineID::GuideLineLevel2) && LevelPass(StartLevelID + 1)) FinishGuide(true);
    if (is(GuideLineID::GuideLineTask) && guideChest) FinishGuide(true);
    if (is(GuideLineID::GuideLineChest) && !guideChest) FinishGuide(true);
    if (is(GuideLineID::GuideLineSmithy) && WeaponUnlockLevelPassed()) {
        FinishGuide(true);
        // The first call moved 5 to 6, so this one matches and moves on to 7, where the weapon
        // test below can still apply.
        FinishGuide(GuideLineID::GuideLineLevel_A_Smithy, true);
    }
    if (is(GuideLineID::GuideLineLevel_A_Smithy) && (CanMakeWeapon() || WeaponOwned())) FinishGuide(true);
    if (is(GuideLineID::GuideLineSmithyWeapon) && WeaponUsed()) FinishGuide(true);
}

// Chooses by the saved progress. Cases that show a guide or have nothing to do return; those that
// change the progress use continue, so that the switch reads the new value.
void GuideLineManager::CheckMainLineGuide() {
    if (Record({"CheckMainLineGuide"})) return;
    // A case that finishes guides chooses again on the new progress; each pass either stops or
    // raises the progress (the 8 -> 7 setback is followed by 7's own case, which stops), so this
    // ends.
    for (;;) {
        switch (static_cast<GuideLineID>(CurMainLineGuideID())) {
            case GuideLineID::GuideLineLevel1:
                // The new player plays level 1 at once (the menu's entry is left from inside),
                // reported as a start from the level map.
                GameState::ChangeState(FightState::NAME);
                GameLogic::LevelManager::Instance().SendLevelStart(GameLogic::LevelManager::Instance().GetCurLevelID(GameLogic::ELevelMode::Normal),
                                                                   "lvpage_start", "start");
                return;
            case GuideLineID::GuideLineLevel2:
                if (!LevelPass(StartLevelID + 1)) ShowGuide();
                return;
            case GuideLineID::GuideLineTask:
            case GuideLineID::GuideLineChest:
            case GuideLineID::GuideLineLevel_A_Chest:
                ShowGuide();
                return;
            case GuideLineID::GuideLineSmithy:
                // Until the level that unlocks the guide weapon is passed, or when its config row
                // is missing, nothing is shown and the progress stays at 5.
                if (!WeaponUnlockLevelPassed()) return;
                FinishGuide(true);
                FinishGuide(GuideLineID::GuideLineLevel_A_Smithy, true);
                continue;
            case GuideLineID::GuideLineLevel_A_Smithy:
                if (!CanMakeWeapon() && !WeaponOwned()) {
                    ShowGuide();
                    return;
                }
                FinishGuide(GuideLineID::GuideLineLevel_A_Smithy, true);
                continue;
            case GuideLineID::GuideLineSmithyWeapon:
                // Finishing here makes 8 the current guide, so the ShowGuide for 7 below no longer
                // matches it and opens no screen.
                if (WeaponUsed()) FinishGuide(true);
                if (!UIManager::Instance().IsTheUIShowing("MenuUI")) {
                    MDebug::LogError("其他情况");
                    return;
                }
                // Index 3 enters the guide at its fourth step, as steps count from 0.
                if (WeaponOwned() || CanMakeWeapon()) ShowGuide(GuideLineID::GuideLineSmithyWeapon, 3);
                return;
            case GuideLineID::GuideLineUseWeapon:
                if (WeaponUsed()) {
                    ShowGuide();
                    return;
                }
                MDebug::LogError("出现了没有使用的情况");
                if (PlayerData* player = PlayerData::Instance()) {
                    // Saved and current values have to change together: the switch reads the saved
                    // one, while ShowGuide compares its argument with curGuideLineID.
                    player->SetCurMainLineGuideID(IdOf(GuideLineID::GuideLineSmithyWeapon));
                    curGuideLineID = GuideLineID::GuideLineSmithyWeapon;
                    GuideHistory::Run().Add({"setback", "", GuideLineName(GuideLineID::GuideLineUseWeapon)});
                    continue;
                }
                return;
            default:
                return;
        }
    }
}

void GuideLineManager::ShowGuide() { ShowGuide(curGuideLineID); }

// Only the current guide opens the screen; a request for another one does nothing. The recorder
// comes first and so sees both.
void GuideLineManager::ShowGuide(GuideLineID guideid) {
    if (Record({"ShowGuide", IdOf(guideid)})) return;
    if (guideid == curGuideLineID) UIManager::Instance().ShowGameUI(MainLineGuideUI::NAME, {IdOf(guideid)});
}

void GuideLineManager::ShowGuide(GuideLineID guideid, int idx) {
    if (Record({"ShowGuide", IdOf(guideid), idx})) return;
    if (guideid == curGuideLineID) UIManager::Instance().ShowGameUI(MainLineGuideUI::NAME, {IdOf(guideid), idx});
}

void GuideLineManager::CloseGuide() { CloseGuide(curGuideLineID); }

void GuideLineManager::CloseGuide(GuideLineID guideid) {
    if (Record({"CloseGuide", IdOf(guideid)})) return;
    MainLineGuideUI::CloseGuide(guideid);
}

// Naming the guide makes a late or repeated call harmless to the progress: finishing 6 when 7 is
// already current does nothing.
void GuideLineManager::FinishGuide(GuideLineID guideid, bool closeguide) {
    if (guideid == curGuideLineID) FinishGuide(closeguide);
}

// Moves the progress by one, closing the guide's screen first when closeguide is set and no
// recorder took the call. Without player data the progress stays and nothing is logged.
void GuideLineManager::FinishGuide(bool closeguide) {
    const bool recorded = Record({"FinishGuide", IdOf(curGuideLineID), -1, closeguide});
    PlayerData* player = PlayerData::Instance();
    if (!player) return;
    // Kept to notice a nested finish: if closing the guide already moved 5 to 6, going on would
    // raise the progress again and skip guide 6.
    const int finishing = player->CurMainLineGuideID();
    if (closeguide && !recorded) {
        MainLineGuideUI::CloseGuide(curGuideLineID);
        // Closing the guide's last step may have finished it already (the step chains on).
        if (player->CurMainLineGuideID() != finishing) return;
        UIManager::Instance().CloseGameUI(MainLineGuideUI::NAME);
    }
    // The finished guide is the saved one, named before the progress moves on.
    GameAnalyticsUtil::GuideFinish(finishing);
    // Finishing 8 stores 9, which is End, and CheckMainLineGuide then falls to its default case
    // and shows nothing.
    player->SetCurMainLineGuideID(finishing + 1);
    curGuideLineID = static_cast<GuideLineID>(player->CurMainLineGuideID());
    GuideHistory::Run().Add({finishWhat_, "", GuideLineName(finishing)});
}
