#pragma once
// The result of a level (Middle canvas, no open or close animation), opened by the level's end.
// Arguments: [0] bool, true for a win; a win also has [1] the materials picked (list of ResDrop,
// or an empty value for none), [2] the chest picked (uint32_t, 0 for none), [3] the goal flags
// before the run and [4] the flags gained in it (EGoalCompleteSign).
//
// A win plays "gamewin" and, on the global timer from 1 s after opening, 0.2 s apart: reveals
// each goal star whose state differs from what the run gained (lit sprite, the star's "Open"
// state, "gametarget"); then adds each material with a configuration row to the player's data and
// counts its row up from the old count (0.1 s per unit, one after another), then the chest; then,
// 0.5 s after the last count-up starts its last unit, shows the buttons (retry, next, home, level
// list) and, two frames later, the main-line guide's step. Fewer than five arguments (or mistyped
// ones) show the stars of the level's held flags, no awards and the buttons at once. A loss plays
// "gamelose" and shows retry, home and, before the first revive, the revive video button.
//
// The video buttons go through RewardADBtnHandler (hidden in this build: no ad service answers);
// BtnEvnt_Reward adds and counts the materials once more (the chest row stays as it is) and
// BtnEvnt_Revival revives the hero.
//
// Everything scheduled for a showing (reveals, the buttons' timer, the two-frame guide calls,
// count-ups) ends at the close: a count-up cut short shows its final number. The close raises the
// stored hearts to 1 when none is left, so every way out leaves the hero at least one heart.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Config/ConfigRecords.h"
#include "board/BoardEnums.h"
#include "engine/core/Ref.h"
#include "screens/ScreenAtlas.h"
#include "screens/SettlementUIBase.h"

namespace engine {
class Animator;
}
class SettlementAwardItem;

class SettlementUI : public SettlementUIBase {
public:
    static constexpr const char* NAME = "SettlementUI";
    static constexpr float kFirstDelay = 1.0f;        // seconds from opening to the first reveal
    static constexpr float delayTimeOneGoal = 0.2f;   // seconds between two star reveals
    static constexpr float kButtonsDelay = 0.5f;      // seconds after the last count-up's start
    static constexpr int kColumns = 4;                // award rows side by side on a line
    static constexpr float kCellWidth = 210.0f;       // canvas units
    static constexpr float kCellHeight = 210.0f;
    // Star sprites, main goal, chest, elite: lit, and dark with "_0" after it.
    static constexpr const char* kStarSprites[3] = {"tu_chengjiu_3", "tu_chengjiu_2", "tu_chengjiu_1"};

    enum class StarState { Hidden, Dark, Lit };

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    // The buttons' actions (bound at initialisation; tests call them directly).
    void BtnEvnt_RestartSuccess();
    void BtnEvnt_RestartFail();
    void BtnEvnt_Next();
    void BtnEvnt_Home();
    void BtnEvnt_ReturnLevellist();
    // A watched double-reward video: the button goes, the materials are added and counted once more.
    void BtnEvnt_Reward();
    // A watched revive video: the screen closes, the hero revives.
    void BtnEvnt_Revival();

    // What the screen shows (the run report's "settlement").
    struct Award {
        std::string icon;
        std::string num;
        std::string add;  // the "+n" label, "" while hidden
    };
    struct View {
        bool success = false;
        std::array<StarState, 3> stars{};
        std::vector<Award> awards;  // shown rows, in order
        bool tip = false;
        std::vector<std::string> buttons;  // names of the active buttons
        bool hpTip = false;
    };
    View Describe() const;
    static const char* StarName(StarState s);

    // Whether this showing asked for the video buttons (the handler decides whether they show).
    bool RewardOffered() const { return rewardOffered_; }
    bool RevivalOffered() const { return revivalOffered_; }
    float DelayTime() const { return delayTime; }
    const std::vector<engine::Ref<SettlementAwardItem>>& AwardList() const { return _awardList; }

private:
    void ShowFailure();
    void ShowSuccess(const UIArgs& args);
    // Stars for the flags before the run and the flags gained; reveals are scheduled from delayTime.
    void ShowStars(EGoalCompleteSign before, EGoalCompleteSign gained);
    void SetStar(int i, StarState state);
    void RevealStar(int i);
    // Adds and counts the materials (and, with `chest`, the chest); rows past them are hidden.
    void ShowAwards(const std::vector<ResDrop>& materials, uint32_t chestId, bool chest);
    SettlementAwardItem* RowAt(size_t i);
    void PlaceRows(size_t shown);
    void ShowButtons();
    void GuideAfterButtons();
    void GuideAfterFailure();
    void Restart(const char* startText, const char* retryText);
    void PlaySound(const char* name);

    std::vector<engine::Ref<SettlementAwardItem>> _awardList;
    std::array<engine::Ref<engine::Animator>, 3> _goalAnim;
    std::array<engine::Ref<engine::Image>, 3> _goalImg;
    std::array<engine::Ref<engine::GameObject>, 3> _goalBG;
    std::array<StarState, 3> _stars{};
    ScreenAtlas _uiAtlas{NAME};
    bool isSuccess = false;
    std::vector<ResDrop> CurPickSourceList;
    std::array<bool, 3> beforeIsComplete{};
    float delayTime = 0.0f;  // seconds from now at which the next reveal starts
    bool chestRowShown_ = false;
    size_t chestRow_ = 0;
    bool rewardOffered_ = false;
    bool revivalOffered_ = false;
};
