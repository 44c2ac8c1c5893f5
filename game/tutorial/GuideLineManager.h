#pragma once
// The main-line guide progress as the menu screens see it: the saved progress
// (PlayerData::CurMainLineGuideID), the manager's copy `curGuideLineID` that the screens read to
// adapt themselves during a guide, finishing a guide, and the guide weapon's row.
//
// The guide screen that shows the steps is not here yet: ShowGuide, CloseGuide and
// CheckMainLineGuide do nothing but tell the recorder, which tests install to see which steps the
// screens ask for (as ProgressLinks does for the progression's links). FinishGuide is real: it
// sends the guide's analytics event and raises the saved progress by one. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "framework/states/Singleton.h"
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

class GuideLineManager : public Singleton<GuideLineManager> {
public:
    static constexpr int StartLevelID = 1;
    static constexpr uint32_t GuideWeaponID = 101;  // the guide weapon (an EquipData id)
    static constexpr uint32_t GuideTaskId = 99;     // the daily task of the inn guide
    static constexpr uint32_t GuideChestID = 999;   // the chest of the chest guide
    static constexpr float BGColor[4] = {0.0f, 0.0f, 0.0f, 0.7f};  // a step's default backdrop (r, g, b, a)

    using Recorder = std::function<void(const GuideLineCall&)>;
    // Tests: every call below is handed to the recorder (none: calls go nowhere).
    static void SetRecorder(Recorder recorder);

    // The manager's copy of the saved progress, set by Initialize and after each finish.
    GuideLineID curGuideLineID = GuideLineID::GuideLineLevel1;

    // Start-up: the copy takes the saved progress.
    void Initialize() override;
    // The saved progress (0 without player data).
    int CurMainLineGuideID() const;
    // The guide weapon's row, looked up on every call (tables may be reloaded); nullptr, logged
    // "错误的武器ID 配置101", when the table has no such row.
    const Config::EquipData* GuideWeaponData() const;

    void ShowGuide();
    void ShowGuide(GuideLineID guideid);
    void ShowGuide(GuideLineID guideid, int idx);
    void CloseGuide();
    void CloseGuide(GuideLineID guideid);
    void CheckMainLineGuide();
    // Only when guideid is the current guide: FinishGuide(closeguide).
    void FinishGuide(GuideLineID guideid, bool closeguide);
    // Sends the analytics event GuideFinish with the saved progress, then the saved progress grows
    // by one and the copy follows it. Without player data nothing finishes and nothing is sent.
    void FinishGuide(bool closeguide);

private:
    static void Record(GuideLineCall call);
};
