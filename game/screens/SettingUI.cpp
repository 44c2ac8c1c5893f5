/*
 * Connects the panel's buttons to the sound, vibration, level and state code. A press on a switch
 * changes its manager and then redraws all three switches from the managers, so the panel keeps no
 * copy of the settings that could drift. OnShow loads the atlas before drawing, because the
 * switches take their button sprite from it.
 */
#include "screens/SettingUI.h"

#include "board/LevelManager.h"
#include "engine/ui/Image.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibratorTool.h"
#include "framework/states/AppStates.h"
#include "framework/states/GameState.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/UIButton.h"
#include "platform/InlandSdkTools.h"

namespace {
// Matched by name against the showing screens; with a wrong name, quit and restart would stay
// hidden during a level.
constexpr const char* kGameUI = "GameUI";

// Adds a member function as click handler and skips a button that wasn't bound. The lambda holds a
// raw pointer to the screen, which is why Life() is passed along with it.
void OnClick(const engine::Ref<UIButton>& button, SettingUI* self, void (SettingUI::*handler)()) {
    if (UIButton* b = button.Get()) b->OnClick().AddListener([self, handler] { (self->*handler)(); }, self->Life());
}
}  // namespace

void SettingUI::OnInitialize(engine::Transform* root) {
    SettingUIBase::OnInitialize(root);
    OnClick(Btn_Music, this, &SettingUI::BtnEvnt_Music);
    OnClick(Btn_Sound, this, &SettingUI::BtnEvnt_Sound);
    OnClick(Btn_Vibrate, this, &SettingUI::BtnEvnt_Vibrate);
    OnClick(Btn_Personal, this, &SettingUI::BtnEvnt_Personal);
    OnClick(Btn_Quit, this, &SettingUI::BtnEvnt_Quit);
    OnClick(Btn_Restart, this, &SettingUI::BtnEvnt_Restart);
    OnClick(Btn_Close, this, &SettingUI::BtnEvnt_Close);
    _soundManager = SoundManager::Instance();
    _vibratorTool = VibratorTool::Instance();
    if (UIButton* b = Btn_Personal.Get()) b->GetGameObject()->SetActive(true);
}

void SettingUI::OnShow(const UIArgs& args) {
    SettingUIBase::OnShow(args);
    // Decided once per showing; the two buttons don't follow GameUI if it opens or closes while
    // the panel is up.
    const bool inLevel = UIManager::Instance().IsTheUIShowing(kGameUI);
    if (UIButton* b = Btn_Quit.Get()) b->GetGameObject()->SetActive(inLevel);
    if (UIButton* b = Btn_Restart.Get()) b->GetGameObject()->SetActive(inLevel);
    _uiAtlas.Load();
    DrawSwitches();
}

void SettingUI::OnClose() {
    SettingUIBase::OnClose();
    _uiAtlas.Release();
}

// A manager that is missing counts as off, and a press on its switch then only redraws.
void SettingUI::DrawSwitches() {
    SoundManager* sound = _soundManager.Get();
    VibratorTool* vibrator = _vibratorTool.Get();
    DrawSwitch(Btn_Music.Get(), Img_Music_Icon.Get(), sound && sound->MusicOn);
    DrawSwitch(Btn_Sound.Get(), Img_Sound_Icon.Get(), sound && sound->SoundOn);
    DrawSwitch(Btn_Vibrate.Get(), Img_Vibrate_Icon.Get(), vibrator && vibrator->GetVibatorState());
}

// The button sprite is the same for on and off, so only the icon's colour tells the state.
void SettingUI::DrawSwitch(UIButton* button, engine::Image* icon, bool on) {
    if (button) {
        if (auto* image = button->GetGameObject()->GetComponent<engine::Image>()) ScreenAtlas::SetImage(image, _uiAtlas.Sprite(kSwitchSprite));
    }
    if (icon) icon->SetColor(on ? engine::Color::White() : _iconGray);
}

void SettingUI::BtnEvnt_Music() {
    if (SoundManager* sound = _soundManager.Get()) sound->SetMusicState(!sound->MusicOn);
    DrawSwitches();
}

void SettingUI::BtnEvnt_Sound() {
    if (SoundManager* sound = _soundManager.Get()) {
        // The flag is flipped first because the two calls after it take no value; made earlier,
        // they would still find the old state.
        sound->SoundOn = !sound->SoundOn;
        sound->SetSoundSourceState();
        sound->SaveSoundState();
    }
    DrawSwitches();
}

void SettingUI::BtnEvnt_Vibrate() {
    if (VibratorTool* vibrator = _vibratorTool.Get()) vibrator->SetVibatorState(!vibrator->GetVibatorState());
    DrawSwitches();
}

void SettingUI::BtnEvnt_Personal() {
    InlandSdkTools::IfPresent([](InlandSdkTools& sdk) { sdk.showUserCenter(); });
}

// The panel closes before the level restarts. CurLevelID is read after RestartLevel, so the start
// event carries the level that is current once the restart call returns.
void SettingUI::BtnEvnt_Restart() {
    UIManager::Instance().CloseGameUI(NAME);
    GameLogic::LevelManager& levels = GameLogic::LevelManager::Instance();
    levels.RestartLevel(true);
    levels.SendLevelStart(levels.CurLevelID, "pause_retry", "retry");
}

void SettingUI::BtnEvnt_Quit() {
    // Closed explicitly before the state change, so the panel doesn't rely on the switch to the
    // menu state to be removed.
    UIManager::Instance().CloseGameUI(NAME);
    GameState::ChangeState(MenuState::NAME);
}

void SettingUI::BtnEvnt_Close() { UIManager::Instance().CloseGameUI(NAME); }
