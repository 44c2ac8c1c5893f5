/*
 * Runs the in-game display: goal label and sub-goal icons, selection counter, fight button,
 * diamond and level-name banner. OnInitialize wires the buttons and gathers what lasts for the
 * screen's life; OnShow subscribes to the board's messages for one showing, and the handlers turn
 * them into widget changes. A level start resets the display and reads the level's data, then the
 * banner comes in, and its leaving decides whether the settings button can be used. Describe
 * reports the resulting state from the widgets and the stored flags.
 */
#include "screens/GameUI.h"

#include "engine/ui/CanvasGroup.h"

#include "Config/CurveConfig.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/helpers/StringFormatter.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/Empty4Raycast.h"
#include "framework/widgets/UIButton.h"
#include "resources/ABSourcePath.h"
#include "resources/ObjectManager.h"
#include "resources/ResourceManager.h"
#include "screens/GameUI_FightBtnState.h"

using Extend::Event::Callback;

namespace {

// Sent by the pickup overlay when a goal icon has landed. The level control declares it in
// MessageID with the goal flags; until then the display names the key here.
constexpr Extend::Event::MessageKey<EGoalCompleteSign> kSubGoalComplete{"UI_GAME_SUBGOAL_1_COMPLETE"};

// Loading and releasing both take the path from here, so the release names the same asset that was
// loaded.
std::string FontPath() { return ABSourcePath::GetFontPath(GameUI::kCompleteFontName); }

// The sub-goal flag of icon i (Goal1 door, Goal2 chest, Goal3 elite).
constexpr EGoalCompleteSign kGoalSigns[] = {EGoalCompleteSign::Door, EGoalCompleteSign::Chest, EGoalCompleteSign::Elite};

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

}  // namespace

std::map<EGoalCompleteSign, engine::Ref<engine::RectTransform>>& GameUI::GoalTransMap() {
    // One map for the whole program, reachable without a GameUI at hand. Initializing a screen
    // overwrites the entries of the icons it finds and leaves the others as they were.
    static std::map<EGoalCompleteSign, engine::Ref<engine::RectTransform>> map;
    return map;
}

void GameUI::OnInitialize(engine::Transform* root) {
    GameUIBase::OnInitialize(root);
    FitContentToTallScreen(root);
    if (engine::GameObject* bg = Gobj_SelectBtnBG.Get()) _fightBtnState = bg->GetComponent<GameUI_FightBtnState>();
    if (!_fightBtnState) MDebug::LogError("GameUI: no GameUI_FightBtnState on Content/SelectTip/SelectBtnBG");
    _euipmentGroup.Build(Gobj_Equipment.Get(), NAME, Life());
    if (UIButton* b = Btn_Fight.Get()) b->OnClick().AddListener([this] { BtnEvnt_Fight(); }, Life());
    if (UIButton* b = Btn_LevelNameBG.Get()) {
        b->SetCDTimer(0.0f);
        b->OnClick().AddListener([this] { BtnEvnt_LevelName(); }, Life());
    }
    if (UIButton* b = Btn_Setting.Get()) b->OnClick().AddListener([this] { BtnEvnt_Setting(); }, Life());
    // OnBannerOut compares the main-line guide id with this value: at id 1 the settings button
    // stays off, from id 2 on it is enabled.
    closeSettingGuide = 1;

    if (engine::Text* label = Txt_GoalTip.Get()) {
        // Taken before anything restyles the label, so ApplyGoalFont(false) can bring back the
        // look it had in the template.
        _norGoalFont = {label->Font(), label->FontSize(), label->Bold(), label->GetColor()};
    }
    // Starting from a copy means that a size or colour missing from the asset's settings keeps the
    // normal one. Bold is different: it defaults to true.
    _completeGoalFont = _norGoalFont;
    _completeFontAsset = ABSystem::ResourceManager::Instance().LoadResource<engine::Font>(FontPath(), EAllocType::Persistent);
    if (_completeFontAsset) {
        const nlohmann::json& s = _completeFontAsset->Settings();
        _completeGoalFont.size = s.value("fontSize", _completeGoalFont.size);
        _completeGoalFont.bold = s.value("bold", true);
        // A colour counts only as an array of exactly four numbers, used in the order given.
        if (s.contains("color") && s["color"].is_array() && s["color"].size() == 4) {
            const auto& c = s["color"];
            _completeGoalFont.color = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
        }
    }

    const engine::Ref<engine::Image> goals[] = {Img_Goal1, Img_Goal2, Img_Goal3};
    for (size_t i = 0; i < 3; ++i) {
        engine::Image* image = goals[i].Get();
        if (!image) continue;
        // Index i means the same sub-goal in goals, kGoalSigns, _goalAnims and _goalStates, so a
        // change of order has to be made in all of them.
        GoalTransMap()[kGoalSigns[i]] = image->GetRectTransform();
        _goalAnims[i] = image->GetGameObject()->GetComponent<engine::Animator>();
    }
}

void GameUI::OnShow(const UIArgs& args) {
    GameUIBase::OnShow(args);
    Reset();
    // The listeners live as long as this showing. Tied to the whole screen they would pile up, and
    // after a second showing each message would be handled twice.
    const engine::LifetimeRef life = ShownLife();
    MessageCenter::AddListener(MessageID::UI_GAME_SHOW_START_LEVEL, Callback<int>(this, &GameUI::OnShowStartLevel, "OnShowStartLevel").Under(life));
    MessageCenter::AddListener(MessageID::UI_GAME_SHOW_LEVEL_NAME, Callback<>(this, &GameUI::OnShowLevelName, "OnShowLevelName").Under(life));
    MessageCenter::AddListener(MessageID::PLAYER_CLICK_LEVEL_NAME, Callback<>(this, &GameUI::OnLevelNameClicked, "OnLevelNameClicked").Under(life));
    MessageCenter::AddListener(MessageID::UI_GAME_GOAL_PROGRESS, Callback<int, int>(this, &GameUI::OnGoalProgress, "OnGoalProgress").Under(life));
    MessageCenter::AddListener(kSubGoalComplete, Callback<EGoalCompleteSign>(this, &GameUI::OnSubGoalComplete, "OnSubGoalComplete").Under(life));
    MessageCenter::AddListener(MessageID::UI_GAME_CHANGE_STEP, Callback<int, std::string>(this, &GameUI::OnChangeStep, "OnChangeStep").Under(life));
    MessageCenter::AddListener(MessageID::UI_GAME_PLAYER_ACTSTATE_FIGHT, Callback<bool>(this, &GameUI::OnActStateFight, "OnActStateFight").Under(life));
    MessageCenter::AddListener(MessageID::UI_CLEAN_IN_GAME, Callback<>(this, &GameUI::OnCleanInGame, "OnCleanInGame").Under(life));
    _uiAtlas.Load();
    _euipmentGroup.Show(&_uiAtlas);
    // Tested only at the moment of showing; if the guide line becomes current later, the hooks
    // wait for the next showing.
    if (HudLinks::CurGuideLineID() == kGuideUseWeapon) BindGuideHooks();
}

void GameUI::OnClose() {
    GameUIBase::OnClose();
    _euipmentGroup.Close();
    _uiAtlas.Release();
    // The listeners, the guide's tap handlers and the running tweens of this showing end here.
}

void GameUI::OnDestory() {
    GameUIBase::OnDestory();
    // HasInstance is asked first because the managers may already be gone when the screen is torn
    // down.
    if (_completeFontAsset && ABSystem::ResourceManager::HasInstance()) ABSystem::ResourceManager::Instance().ReleaseSource(FontPath());
    _completeFontAsset.reset();
    // The diamonds were made as persistent objects through the object manager, so they are handed
    // back to it one by one before the cache forgets them.
    if (ABSystem::ObjectManager::HasInstance())
        for (auto& [name, icon] : _diamondCache)
            if (engine::GameObject* o = icon.Get()) ABSystem::ObjectManager::Instance().ReleaseObj(o);
    _diamondCache.clear();
}

// ---- reset and goals

void GameUI::Reset() {
    // Shared by the showing, the level start and the in-game clean-up. It leaves
    // _startedBeforeBanner alone, which only a level start clears.
    SetActive(Gobj_LevelNameBG, false);
    _bannerLeaving = false;
    ClearDiamond();
    if (engine::Text* num = Txt_SelectNum.Get()) {
        num->SetText("0");
        num->GetGameObject()->SetActive(true);
    }
    SetActive(Gobj_FightTip, false);
    if (GameUI_FightBtnState* state = _fightBtnState.Get()) state->SetHighlight(false);
    ApplyGoalFont(false);
    OnActStateFight(false);
    // Stays off until OnBannerOut, so the settings cannot be opened from this button before the
    // banner is gone.
    if (UIButton* b = Btn_Setting.Get()) b->SetInteractable(false);
}

void GameUI::OnShowStartLevel(int) {
    Reset();
    // A flag left from the previous level would make OnShowLevelName skip this level's banner.
    _startedBeforeBanner = false;
    _curLvData = HudLinks::CurrentLevel();
    if (!_curLvData.running) MDebug::LogWarning("GameUI: the level start came without a running level");
    if (engine::Image* icon = Img_GoalIcon.Get(); icon && !_curLvData.goalIcon.empty()) {
        auto sprite = ABSystem::ResourceManager::Instance().LoadResource<engine::Sprite>(
            ABSourcePath::GetSpritePath(_curLvData.goalIcon, EImageType::png), EAllocType::Temp);
        ScreenAtlas::SetImage(icon, sprite);
    }
    SetGoalLabel(0, _curLvData.goalCount);
    // The first icon is shown for every level; the other two depend on the level having that
    // sub-goal.
    const bool shown[] = {true, _curLvData.hasSubGoal2, _curLvData.hasSubGoal3};
    const engine::Ref<engine::Image> goals[] = {Img_Goal1, Img_Goal2, Img_Goal3};
    for (int i = 0; i < 3; ++i) {
        if (engine::Image* image = goals[i].Get()) image->GetGameObject()->SetActive(shown[i]);
        if (!shown[i]) continue;
        // A sub-goal already held starts in its finished pose, without playing the "change"
        // animation that OnSubGoalComplete uses.
        const bool held = CommonFunction::JudgeGoalComplete(_curLvData.goalState, kGoalSigns[i]);
        PlaySubGoal(i, held ? "change_idle" : "idle");
    }
}

void GameUI::OnGoalProgress(int count, int total) { SetGoalLabel(count, total); }

void GameUI::SetGoalLabel(int count, int total) {
    engine::Text* label = Txt_GoalTip.Get();
    if (!label) return;
    // Examples: 3 of 10 gives "3/10"; 10 of 10 and 12 of 10 both give "10" in the completed look;
    // 4 with a total of 0 gives a plain "4". The completed look is taken off again by Reset, not
    // here.
    if (total < 1) {
        label->SetText(std::to_string(count));
    } else if (count < total) {
        label->SetText(std::to_string(count) + "/" + std::to_string(total));
    } else {
        ApplyGoalFont(true);
        label->SetText(std::to_string(total));
    }
}

void GameUI::ApplyGoalFont(bool complete) {
    // Without the loaded asset the label keeps its normal look even when the goal is met, and
    // Describe then reports "normal".
    _goalComplete = complete && _completeFontAsset != nullptr;
    engine::Text* label = Txt_GoalTip.Get();
    if (!label) return;
    const LabelFont& f = _goalComplete ? _completeGoalFont : _norGoalFont;
    label->SetFont(f.font);
    label->SetFontSize(f.size);
    label->SetBold(f.bold);
    label->SetColor(f.color);
}

void GameUI::OnSubGoalComplete(EGoalCompleteSign sign) {
    if (sign == EGoalCompleteSign::Elite) PlaySubGoal(2, "change");
    else if (sign == EGoalCompleteSign::Chest) PlaySubGoal(1, "change");
    else if (sign == EGoalCompleteSign::Door) PlaySubGoal(0, "change");
}

void GameUI::PlaySubGoal(int index, const char* state) {
    // Stored even when the icon has no animator, because Describe reads the state from here.
    _goalStates[static_cast<size_t>(index)] = state;
    if (engine::Animator* anim = _goalAnims[static_cast<size_t>(index)].Get()) anim->Play(state);
}

// ---- selection counter, fight button, diamond

void GameUI::OnChangeStep(int count, const std::string& diamond) {
    // A count of 3 lights the button and shows "3"; 0 turns the light off but still shows "0"; -1
    // turns off both; -2 lights the button with the number hidden.
    if (count == -2 || count > 0) {
        SetActive(Gobj_FightTip, true);
        if (GameUI_FightBtnState* state = _fightBtnState.Get()) state->SetHighlight(true);
        // A quick second step may arrive while the last pop still runs. It is stopped so that two
        // tweens do not drive the same scale, and the new pop starts again from kPopScale.
        _stepNumberTweener.Kill();
        if (engine::GameObject* group = Gobj_NumGroup.Get()) {
            group->GetTransform()->SetLocalScale({kPopScale, kPopScale, kPopScale});
            _stepNumberTweener = engine::Tween::Scale(*group->GetTransform(), 1.0f, kPopSeconds).SetEase(engine::Ease::Linear).SetLink(ShownLife());
        }
    } else {
        SetActive(Gobj_FightTip, false);
        if (GameUI_FightBtnState* state = _fightBtnState.Get()) state->SetHighlight(false);
    }
    if (engine::Text* num = Txt_SelectNum.Get()) {
        num->GetGameObject()->SetActive(count >= 0);
        if (count >= 0) num->SetText(std::to_string(count));
    }

    if (diamond.empty()) {
        ClearDiamond();
        return;
    }
    // Same diamond as before: it stays as it is and does not pop again.
    if (diamond == _curStepDiamondName) return;
    // The old object is hidden before the reference to it is replaced; afterwards only the cache
    // would know it, and it would stay visible under the new one.
    SetActive(_curStepDiamondObj, false);
    _curStepDiamondName = diamond;
    _curStepDiamondObj = DiamondObj(diamond);
    SetActive(_curStepDiamondObj, true);
    _stepDiamondTweener.Kill();
    if (engine::GameObject* parent = Gobj_SelectDiamond.Get()) {
        parent->GetTransform()->SetLocalScale({kPopScale, kPopScale, kPopScale});
        _stepDiamondTweener = engine::Tween::Scale(*parent->GetTransform(), 1.0f, kPopSeconds).SetEase(engine::Ease::Linear).SetLink(ShownLife());
    }
}

void GameUI::ClearDiamond() {
    SetActive(_curStepDiamondObj, false);
    _curStepDiamondObj.Reset();
    _curStepDiamondName.clear();
}

engine::GameObject* GameUI::DiamondObj(const std::string& name) {
    // An entry whose object has since been destroyed does not count as a hit; a new object is made
    // and takes its place in the cache.
    if (auto it = _diamondCache.find(name); it != _diamondCache.end() && it->second) return it->second.Get();
    engine::GameObject* parent = Gobj_SelectDiamond.Get();
    if (!parent) return nullptr;
    // The tier's own screen object ("baoshi_UI_N"), made once and kept, as the step-diamond
    // manager's cache will do.
    engine::GameObject* icon = ABSystem::ObjectManager::Instance().Instantiate(ABSourcePath::GetUIPrefabPath(name), parent, false, EAllocType::Persistent);
    if (!icon) return nullptr;
    _diamondCache[name] = icon;
    return icon;
}

void GameUI::OnActStateFight(bool on) {
    // The flag and the touch area change together. BtnEvnt_Fight checks the flag as well, so a
    // click arriving outside the player's round sends nothing, even if the button has no
    // Empty4Raycast.
    _isPlayerRound = on;
    if (UIButton* b = Btn_Fight.Get()) {
        if (auto* area = b->GetGameObject()->GetComponent<Empty4Raycast>()) area->raycastTarget = on;
    }
}

void GameUI::BtnEvnt_Fight() {
    if (!_isPlayerRound) return;
    MessageCenter::SendMessage(MessageID::BOARD_START_FIGHT);
}

// ---- banner

void GameUI::OnShowLevelName() {
    const int levelId = HudLinks::CurLevelID();
    if (levelId == 1) _euipmentGroup.Disable();
    if (engine::Text* label = Txt_LevelName.Get()) label->SetText(StringFormatter::Format(kLevelNameFormat, levelId));
    engine::RectTransform* panel = Gobj_LevelNameBG_BG.Get();
    // A banner still on its way out is taken over here, so that the new one reacts to a tap.
    _bannerLeaving = false;
    if (_startedBeforeBanner) {
        // Started before the banner came (a scripted start): it is not shown over the board.
        OnBannerOut();
        return;
    }
    SetActive(Gobj_LevelNameBG, true);
    SetBannerCatchesTouches(true);
    // Without the inner panel there is nothing to slide; the banner simply stands until it is
    // tapped.
    if (!panel) return;
    _bannerTweener.Kill();
    // It slides from kBannerY to 0, and LeaveBanner carries on to -kBannerY, so the panel crosses
    // in one direction.
    panel->SetAnchoredPosition({0, kBannerY});
    _bannerTweener = engine::Tween::AnchorPos(*panel, {0, 0}, kBannerInSeconds).SetLink(ShownLife());
    if (CurveConfig* curves = CurveConfig::Instance()) _bannerTweener.SetEase(curves->LevelNameEnter);
}

void GameUI::BtnEvnt_LevelName() {
    // One tap starts the level; taps while the banner leaves do nothing more.
    if (_bannerLeaving) return;
    // This sets _bannerLeaving before the message goes out. OnLevelNameClicked listens to the same
    // message and must find the flag set, or it would treat the player's tap as a start from
    // another sender.
    LeaveBanner();
    MessageCenter::SendMessage(MessageID::PLAYER_CLICK_LEVEL_NAME);
    // Without a panel no tween will end the leaving, so it is ended by hand. This comes after the
    // message because OnBannerOut clears the flag and hides the banner, which OnLevelNameClicked
    // would take for a start ahead of the banner.
    if (!Gobj_LevelNameBG_BG.Get()) OnBannerOut();
}

void GameUI::OnLevelNameClicked() {
    // The level was started by another sender (a scripted start): the banner leaves as after a tap,
    // so it no longer covers the board.
    engine::GameObject* banner = Gobj_LevelNameBG.Get();
    if (_bannerLeaving) return;
    // The start came before the banner. It is remembered, and OnShowLevelName then goes straight
    // to OnBannerOut.
    if (!banner || !banner->ActiveSelf()) {
        _startedBeforeBanner = true;
        return;
    }
    LeaveBanner();
    if (!Gobj_LevelNameBG_BG.Get()) OnBannerOut();
}

void GameUI::LeaveBanner() {
    _bannerLeaving = true;
    SetBannerCatchesTouches(false);  // the board is the player's from the tap on
    engine::RectTransform* panel = Gobj_LevelNameBG_BG.Get();
    _bannerTweener.Kill();
    // With no panel the banner is left in the leaving state; both callers test for this and call
    // OnBannerOut themselves.
    if (!panel) return;
    _bannerTweener = engine::Tween::AnchorPos(*panel, {0, -kBannerY}, kBannerOutSeconds).SetLink(ShownLife()).OnComplete([this] { OnBannerOut(); });
    if (CurveConfig* curves = CurveConfig::Instance()) _bannerTweener.SetEase(curves->LevelNameExit);
}

void GameUI::SetBannerCatchesTouches(bool on) {
    // Works through the banner's CanvasGroup, so the banner can stay visible while it slides out
    // and still let touches pass to the board.
    if (engine::GameObject* banner = Gobj_LevelNameBG.Get())
        if (auto* group = banner->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = on;
}

void GameUI::OnBannerOut() {
    SetActive(Gobj_LevelNameBG, false);
    _bannerLeaving = false;
    // Every way out of the banner ends here: the finished slide, a banner without a panel and a
    // start ahead of the banner. The settings button is enabled nowhere else.
    if (UIButton* b = Btn_Setting.Get()) b->SetInteractable(HudLinks::CurMainLineGuideID() > closeSettingGuide);
}

void GameUI::BtnEvnt_Setting() { UIManager::Instance().ShowGameUI(kSettingUI, {}); }

// ---- the guide hooks of guide 8 (use a weapon), for this showing only

void GameUI::BindGuideHooks() {
    // These handlers come on top of the buttons' own and end with the showing, so a later showing
    // outside the guide is free of them.
    const engine::LifetimeRef life = ShownLife();
    if (UIButton* b = Btn_LevelNameBG.Get()) b->OnClick().AddListener([] { HudLinks::ShowGuide(kGuideUseWeapon, 2); }, life);
    for (int i = 0; i < 3; ++i) {
        GameUI_EuipmentGroup::EquipmentItem& item = _euipmentGroup.Item(i);
        // Only the first slot holding weapon 101 gets the marker and the handler for step 3. If no
        // slot holds it, or its button is missing, the banner and fight button still report steps
        // 2 and 4.
        if (item.WeaponId() != 101) continue;
        UIButton* button = item.Btn_Item.Get();
        if (!button) break;
        if (engine::GameObject* marker = Gobj_GuideLine_UseWeapon.Get()) {
            marker->SetParent(button->GetGameObject(), false);
            // Zeroed after the change of parent, so the marker sits at the button's own origin
            // whatever its place was before.
            marker->GetTransform()->SetLocalPosition({0, 0, 0});
        }
        button->OnClick().AddListener([] { HudLinks::ShowGuide(kGuideUseWeapon, 3); }, life);
        break;
    }
    if (UIButton* b = Btn_Fight.Get()) b->OnClick().AddListener([] { HudLinks::ShowGuide(kGuideUseWeapon, 4); }, life);
}

void GameUI::OnCleanInGame() {
    // The equipment group is closed and shown again with the atlas that is already loaded, so no
    // second Load needs a Release.
    _euipmentGroup.Close();
    _euipmentGroup.Show(&_uiAtlas);
    Reset();
}

// ---- report

GameUI::View GameUI::Describe() const {
    View v;
    if (engine::Text* label = Txt_GoalTip.Get()) v.goal = label->GetText();
    v.goalFont = _goalComplete ? kCompleteFontName : "normal";
    const engine::Ref<engine::Image> goals[] = {Img_Goal1, Img_Goal2, Img_Goal3};
    for (size_t i = 0; i < 3; ++i) {
        engine::Image* image = goals[i].Get();
        // An icon counts as shown only if it is active along with all its parents and has been
        // given a state; before the first level start it therefore reads "hidden".
        const bool shown = image && image->GetGameObject()->ActiveInHierarchy() && !_goalStates[i].empty();
        v.subGoals[i] = shown ? _goalStates[i] : "hidden";
    }
    if (engine::Text* num = Txt_SelectNum.Get()) {
        v.countShown = num->GetGameObject()->ActiveInHierarchy();
        v.count = num->GetText();
    }
    if (engine::GameObject* tip = Gobj_FightTip.Get()) v.fightTip = tip->ActiveInHierarchy();
    v.fightOn = _isPlayerRound;
    if (engine::GameObject* banner = Gobj_LevelNameBG.Get()) v.banner = banner->ActiveInHierarchy();
    if (UIButton* b = Btn_Setting.Get()) v.settingOn = b->Interactable();
    v.diamond = _curStepDiamondName;
    return v;
}
