#pragma once
// A main-line guide: the component on the root of each guide's template, whose step children
// ("0", "1", ... with a GuideLineData each) are shown one at a time by "MainLineGuideUI".
//
// Showing a step: the input lock restarts (0.5 s), the backdrop goes on and fully dark, the last
// step's dialogue closes, then the step is lit (at once, or DelayLight seconds later on a game-time
// timer), the finger stands on it and its dialogue opens. Past the last step the guide finishes
// (when it is the current one). Closing a step hides the finger and the backdrop; the last step
// closed ends the guide's screen (finishing the guide when that step chains on), another step with
// EndShowNext shows the next one.
//
// The delayed lighting and dialogue belong to the step shown: another step, CloseGuide,
// ClearGuide and the screen's close cancel them, so a replaced step never lights over the new one.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tutorial/GuideLineID.h"

namespace engine {
class TemplateFields;
}
class GuideLineData;

class GuideLineBase : public engine::Component {
public:
    GuideLineID GuideID = GuideLineID::GuideLineLevel1;  // set in the template

    GuideLineBase() = default;

    // The next step (0 when none was shown).
    virtual void ShowGuide(int guideid);
    // That step; a negative index is logged and ignored.
    virtual void ShowGuide(int guideid, int idx);
    virtual void ShowIdx();
    // No step shown; the finger hidden.
    virtual void ClearGuide();
    virtual void CloseGuide();

    int CurIdx() const { return _curidx; }
    // The step being shown (nullptr between steps).
    GuideLineData* CurGuideData() const { return curGuideData.Get(); }
    // Closes the dialogue of the step shown, if it has one, and forgets that step.
    void ShowGuideObj(int idx);
    void ShowGuideData();
    // Lights the step's target; false when the target is missing (the screen is then closed).
    bool ShowTarget(GuideLineData* step);
    void ShowDialogue();
    // Renames the step children "0", "1", ... in order and refreshes AllGuide.
    void ResetIdxName();
    // The steps, children in order, inactive ones included (filled on first use).
    const std::vector<engine::Ref<GuideLineData>>& AllGuide();
    // Cancels the delayed lighting and dialogue of the step shown.
    void CancelDelayed() { delayed_.Release(); }

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "GuideLineBase"; }
    ENGINE_CLONEABLE(GuideLineBase)

protected:
    GuideLineBase(const GuideLineBase& o) : engine::Component(o), GuideID(o.GuideID) {}

private:
    GuideLineData* Step(int idx);
    bool IsCurrentGuide() const;

    int _curidx = -1;
    engine::Ref<GuideLineData> curGuideData;
    std::vector<engine::Ref<GuideLineData>> _allGuide;
    engine::Lifetime delayed_;  // owner of the step's delayed lighting and dialogue timers
};
