/*
 * Shows a goal's tip when its button is clicked and hides it again without a second click. ShowTip
 * stores the start time, and Update polls the clock and the first finger until both allow HideTip.
 */
#include "screens/GameUI_GoalTipItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/widgets/UIButton.h"

namespace {
// The first finger is up (or there is none): a touch that ended or was cancelled leaves the list.
bool FirstTouchUp() {
    if (engine::Input::TouchCount() == 0) return true;
    const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled;
}
}  // namespace

void GameUI_GoalTipItem::Start() {
    if (UIButton* button = Btn_GoalTip.Get()) {
        button->SetCDTimer(0.0f);
        button->OnClick().AddListener([this] { ShowTip(); }, Life());
    }
}

void GameUI_GoalTipItem::Update() {
    // Both conditions are needed. After a quick tap the finger is already up, so the tip stays
    // until kMinShowSeconds has passed; during a long hold it stays until the finger lifts.
    if (_isShowing && engine::Time::GameTime() - _showTime > kMinShowSeconds && FirstTouchUp()) HideTip();
}

void GameUI_GoalTipItem::ShowTip() {
    // A click while the tip is open does not restart its minimum time.
    if (_isShowing) return;
    _isShowing = true;
    _showTime = engine::Time::GameTime();
    if (engine::GameObject* tip = Gobj_TipItem.Get()) tip->SetActive(true);
}

void GameUI_GoalTipItem::HideTip() {
    if (!_isShowing) return;
    _isShowing = false;
    _showTime = engine::Time::GameTime();
    if (engine::GameObject* tip = Gobj_TipItem.Get()) tip->SetActive(false);
}

void GameUI_GoalTipItem::ReadFields(const engine::TemplateFields& fields) {
    // A field that is not found leaves its reference unchanged; the users of both references check
    // for null.
    if (auto* c = fields.ComponentAs<UIButton>("Btn_GoalTip")) Btn_GoalTip = c;
    if (engine::GameObject* o = fields.Object("Gobj_TipItem")) Gobj_TipItem = o;
}

void GameUI_GoalTipItem::RemapReferences(const engine::CloneContext& ctx) {
    Btn_GoalTip = ctx.Map(Btn_GoalTip);
    Gobj_TipItem = ctx.Map(Gobj_TipItem);
}
