#pragma once
// The main-line guides: the saved progress (PlayerData::CurMainLineGuideID, which only grows but
// for the 8 -> 7 setback), the manager's copy `curGuideLineID` that the screens read to adapt
// themselves during a guide, the start-up catch-up (CheckFinish), the menu's check
// (CheckMainLineGuide) and the calls the screens make to show, close and finish guide steps. The
// steps themselves are shown by the screen "MainLineGuideUI" (tutorial/MainLineGuideUI.h).
//
// A component singleton: the instance lives on an object under "Main" (a detached one serves
// where there is no scene, as for the resource library's managers). Main thread only.
//
// Calls for a guide other than the current one are ignored. Finishing sends the analytics event
// GuideFinish with the saved progress, then raises it by one; the run's guide history gets
// "finish" (or "catch-up" at start-up, "setback" for the 8 -> 7 step back).
#include <cstdint>
#include <functional>
#include <string>

#include "resources/MonoSingleton.h"
#include "tutorial/GuideLineID.h"

namespace Config {
class EquipData;
}

// One call a screen made into the guide manager; guide and idx are -1 when the call has none.
struct GuideLineCall {
    std::string op;  // "ShowGuide", "CloseGuide", "FinishGuide", "CheckMainLineGuide"
    int guide = -1;
    int idx = -1;
    bool closeguide = false;  // FinishGuide only

    // "ShowGuide(7,4)", "CloseGuide(5)", "CloseGuide()", "FinishGuide(5,true)", "CheckMainLineGuide()".
    std::string ToString() const;
};

class GuideLineManager : public ABSystem::MonoSingleton<GuideLineManager> {
public:
    static constexpr int StartLevelID = 1;
    static constexpr uint32_t GuideWeaponID = 101;  // the guide weapon (an EquipData id)
    static constexpr uint32_t GuideTaskId = 99;     // the daily task of the inn guide
    static constexpr uint32_t GuideChestID = 999;   // the chest of the chest guide
    static constexpr float BGColor[4] = {0.0f, 0.0f, 0.0f, 0.7f};  // a step's default backdrop (r, g, b, a)

    using Recorder = std::function<void(const GuideLineCall&)>;
    // Tests of the screens: every call below is handed to the recorder, and while one is installed
    // ShowGuide, CloseGuide and CheckMainLineGuide go no further (the screens' view of the guide
    // without its screen). FinishGuide still finishes.
    static void SetRecorder(Recorder recorder);

    std::string TypeName() const override { return "GuideLineManager"; }

    // The manager's copy of the saved progress, set by Initialize and after each finish.
    GuideLineID curGuideLineID = GuideLineID::GuideLineLevel1;

    // Start-up, last of the managers: the copy takes the saved progress, then CheckFinish.
    void Initialize() override;
    // The start-up catch-up: finishes the guides whose lesson the player has already done (level 1
    // or 2 passed, the guide chest taken or gone, the weapon's unlock level passed, the weapon
    // forged or affordable, the weapon equipped), in that order.
    void CheckFinish();
    // On entering the menu and when the inn, chest pavilion and smithy close: by the saved
    // progress, sends a new player into level 1 ("FightState", nested in the menu's entry),
    // shows the current guide's next step, or finishes guides that are done already.
    void CheckMainLineGuide();

    // The saved progress (0 without player data).
    int CurMainLineGuideID() const;
    // The guide weapon's row (tables may be reloaded, so it is looked up on every call); nullptr
    // when the table has none, logged once "错误的武器ID 配置101": every guide-weapon test is then
    // false.
    const Config::EquipData* GuideWeaponData();

    // Opens "MainLineGuideUI" with [guide] (its next step) or [guide, idx], only for the current guide.
    void ShowGuide();
    void ShowGuide(GuideLineID guideid);
    void ShowGuide(GuideLineID guideid, int idx);
    // Closes the shown step when the guide shown has that id (MainLineGuideUI::CloseGuide).
    void CloseGuide();
    void CloseGuide(GuideLineID guideid);
    // Only when guideid is the current guide: FinishGuide(closeguide).
    void FinishGuide(GuideLineID guideid, bool closeguide);
    // With closeguide, the shown step closes first and then the screen; a close that already
    // finished this guide (its last step chains on) stops here, so one call finishes one guide.
    // Then GuideFinish(saved progress), the progress + 1, the copy follows. Without player data
    // nothing finishes and nothing is sent.
    void FinishGuide(bool closeguide);

private:
    // Whether calls stop at the recorder.
    static bool Record(GuideLineCall call);
    bool LevelPass(int levelId) const;
    bool WeaponOwned() const;
    bool WeaponUsed() const;
    // The weapon's unlock level is passed (false without the weapon's row).
    bool WeaponUnlockLevelPassed();
    bool CanMakeWeapon() const;

    const char* finishWhat_ = "finish";  // the history's word for a finish ("catch-up" at start-up)
    bool weaponMissingLogged_ = false;
};
