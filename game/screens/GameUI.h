#pragma once
// The in-level display (Bottom canvas). Shown by the fight state for the whole level, driven by
// the bus:
//   "UI_GAME_SHOW_START_LEVEL"     reset, then the goal icon, the goal label (0/total) and the
//                                  sub-goal icons ("idle", or "change_idle" for goals held)
//   "UI_GAME_SHOW_LEVEL_NAME"      the banner "关卡 N" slides in; a tap anywhere slides it out and
//                                  sends "PLAYER_CLICK_LEVEL_NAME" (level 1 switches the
//                                  equipment bar off first)
//   "UI_GAME_GOAL_PROGRESS"        the goal label: "count/total", the total alone in the font
//                                  "shu_b" once reached, the count alone when total < 1 (door
//                                  bosses send their hit points)
//   "UI_GAME_SUBGOAL_1_COMPLETE"   the sub-goal icon plays "change"
//   "UI_GAME_CHANGE_STEP"          counter (n >= 0), fight tip and highlight (n > 0 or -2), the
//                                  step-diamond icon (a new name pops it)
//   "UI_GAME_PLAYER_ACTSTATE_FIGHT" whether the fight button works ("BOARD_START_FIGHT")
//   "UI_CLEAN_IN_GAME"             the equipment bar again from the player data, then reset
// The settings button opens "SettingUI"; it works only after the banner has left and once the
// main-line guide is past its second guide. While guide 8 (use a weapon) is current, the banner,
// the first slot with weapon 101 and the fight button open that guide's steps 2, 3 and 4; these
// handlers are bound at the show and go at the close.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "board/BoardEnums.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"
#include "screens/GameUIBase.h"
#include "screens/GameUI_EuipmentGroup.h"
#include "screens/HudLinks.h"
#include "screens/ScreenAtlas.h"

namespace engine {
class Font;
}
class GameUI_FightBtnState;

class GameUI : public GameUIBase {
public:
    static constexpr const char* NAME = "GameUI";
    static constexpr const char* kSettingUI = "SettingUI";
    static constexpr const char* kCompleteFontName = "shu_b";
    static constexpr const char* kLevelNameFormat = "关卡 {0}";
    static constexpr float kBannerY = 1145.0f;       // canvas units above (entering) and below (leaving)
    static constexpr float kBannerInSeconds = 0.5f;
    static constexpr float kBannerOutSeconds = 0.2f;
    static constexpr float kPopScale = 1.5f;
    static constexpr float kPopSeconds = 0.2f;
    static constexpr int kGuideUseWeapon = 8;

    // The screen positions of the sub-goal icons (Door: Goal1, Chest: Goal2, Elite: Goal3): where
    // the flying goal icons of the pickup overlay land.
    static std::map<EGoalCompleteSign, engine::Ref<engine::RectTransform>>& GoalTransMap();

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;
    void OnDestory() override;

    // What the display shows, for the run report ("hud").
    struct View {
        std::string goal, goalFont;
        std::array<std::string, 3> subGoals;  // "hidden", or the icon's animation
        bool countShown = false;
        std::string count;
        bool fightTip = false, fightOn = false, banner = false, settingOn = false;
        std::string diamond;  // "" for none
    };
    View Describe() const;
    const GameUI_EuipmentGroup& EquipmentGroup() const { return _euipmentGroup; }
    GameUI_EuipmentGroup& EquipmentGroup() { return _euipmentGroup; }

    // The handlers (the bus and the buttons reach these).
    void OnShowStartLevel(int levelId);
    void OnShowLevelName();
    void OnGoalProgress(int count, int total);
    void OnSubGoalComplete(EGoalCompleteSign sign);
    void OnChangeStep(int count, const std::string& diamond);
    void OnActStateFight(bool on);
    void OnCleanInGame();
    void BtnEvnt_Fight();
    void BtnEvnt_LevelName();
    void BtnEvnt_Setting();

private:
    // How a label is drawn: the label's own look, or the one of the font "shu_b".
    struct LabelFont {
        int font = 0;
        int size = 24;
        bool bold = false;
        engine::Color color = engine::Color::White();
    };

    void Reset();
    void SetGoalLabel(int count, int total);
    void ApplyGoalFont(bool complete);
    void PlaySubGoal(int index, const char* state);
    void ClearDiamond();
    engine::GameObject* DiamondObj(const std::string& name);
    void BindGuideHooks();
    void OnLevelNameClicked();
    void LeaveBanner();
    void SetBannerCatchesTouches(bool on);
    void OnBannerOut();

    int closeSettingGuide = 1;
    engine::TweenHandle _stepNumberTweener, _stepDiamondTweener, _bannerTweener;
    HudLevelInfo _curLvData;
    ScreenAtlas _uiAtlas{NAME};
    engine::Ref<GameUI_FightBtnState> _fightBtnState;
    GameUI_EuipmentGroup _euipmentGroup;
    LabelFont _norGoalFont, _completeGoalFont;
    std::shared_ptr<engine::Font> _completeFontAsset;
    bool _goalComplete = false;
    bool _isPlayerRound = false;
    bool _bannerLeaving = false;
    bool _startedBeforeBanner = false;  // the level was started before its banner was shown
    std::array<engine::Ref<engine::Animator>, 3> _goalAnims;
    std::array<std::string, 3> _goalStates;
    std::string _curStepDiamondName;
    engine::Ref<engine::GameObject> _curStepDiamondObj;
    std::map<std::string, engine::Ref<engine::GameObject>> _diamondCache;
};
