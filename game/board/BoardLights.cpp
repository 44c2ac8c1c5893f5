/*
 * Drives overlay tiles, background brightness and the door glow by switching animator states,
 * sprite colours and sorting orders. For the background, the handler listens to the level's
 * new-round event, counts rounds after the goal is complete and passes the count to the lighters
 * below it, which either play a state or fade colours over time. Init has to run before rounds are
 * followed, and Clear ends that link. The handler last initialised is also kept in a static
 * reference, from which the report reads the light level.
 */
#include "board/BoardLights.h"

#include <algorithm>

#include "board/LevelControl.h"
#include "board/RangeDisplayer.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathJson.h"
#include "engine/render/SpriteRenderer.h"

namespace GameLogic {
namespace {

// The components of `T` on `root` and below (inactive ones too).
template <class T>
std::vector<T*> ComponentsBelow(engine::GameObject* root) {
    // A null root gives an empty list, so callers can loop over the result without a check of
    // their own.
    return root ? root->GetComponentsInChildren<T>(true) : std::vector<T*>{};
}

// Without the key the colour passed in stays as it was, which keeps the member's default; a value
// that can't be read is reported on the template.
bool ReadColor(const engine::TemplateFields& f, const char* key, engine::Color& out) {
    if (!f.Has(key)) return false;
    if (!engine::ColorFromJson(f.Json()[key], out)) {
        f.Error(key, "not a colour");
        return false;
    }
    return true;
}

}  // namespace

// ---- RangeItem

void RangeItem::Awake() {
    _animator = GetGameObject()->GetComponent<engine::Animator>();
    _spriteRenderer = GetGameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

void RangeItem::ReadFields(const engine::TemplateFields& f) {
    ReadColor(f, "_colorRed", _colorRed);
    ReadColor(f, "_colorWhite", _colorWhite);
}

void RangeItem::Show(engine::Vector3 position, ERangeColor color) {
    GetGameObject()->GetTransform()->SetLocalPosition(position);
    GetGameObject()->SetActive(true);
    // Looks the components up again when no renderer is held yet, so the tint and the animation
    // below have something to work on.
    if (!_spriteRenderer.Get()) Awake();
    const bool red = color == ERangeColor::Red;
    // For a colour other than these two the tile is still placed and active, but keeps its tint
    // and animator state.
    if (color != ERangeColor::Red && color != ERangeColor::White) return;
    if (engine::SpriteRenderer* r = _spriteRenderer.Get()) r->SetColor(red ? _colorRed : _colorWhite);
    if (engine::Animator* a = _animator.Get()) a->Play(red ? "open_red" : "open_white");
}

void RangeItem::Close(bool immediately) {
    engine::Animator* a = _animator.Get();
    // An animator on an inactive object would not run the closing state, so the tile is switched
    // off directly.
    if (!a || !a->GetGameObject()->ActiveInHierarchy()) {
        GetGameObject()->SetActive(false);
        return;
    }
    a->Play(immediately ? "closeidle" : "close");
}

// ---- scene lights

void SceneLight_Animator::ReadFields(const engine::TemplateFields& f) {
    // Emptied first, so reading again replaces the list. The position in the list is the light
    // level, and skipping an entry that is not a string moves later names down by one.
    LvAnimName.clear();
    if (f.Has("LvAnimName"))
        for (const auto& s : f.Json()["LvAnimName"])
            if (s.is_string()) LvAnimName.push_back(s.get<std::string>());
}

void SceneLight_Animator::SetLevel(int lv) {
    // A level without an entry leaves the animators in the state they are in.
    if (lv < 0 || lv >= static_cast<int>(LvAnimName.size())) return;
    for (engine::Animator* a : ComponentsBelow<engine::Animator>(GetGameObject())) a->Play(LvAnimName[static_cast<size_t>(lv)]);
}

void SceneLight_Sprite::ReadFields(const engine::TemplateFields& f) {
    Duration = f.Float("Duration", Duration);
    LvColor.clear();
    if (f.Has("LvColor"))
        for (const auto& c : f.Json()["LvColor"]) {
            engine::Color color;
            if (engine::ColorFromJson(c, color)) LvColor.push_back(color);
            else f.Error("LvColor", "an entry is not a colour");
        }
}

void SceneLight_Sprite::SetLevel(int lv) {
    if (lv < 0 || lv >= static_cast<int>(LvColor.size())) return;
    // A new level drops the running fade and starts from the colours shown at this moment, so a
    // change halfway through causes no jump.
    _fades.clear();
    for (engine::SpriteRenderer* r : ComponentsBelow<engine::SpriteRenderer>(GetGameObject()))
        _fades.push_back(Fade{r, r->GetColor(), LvColor[static_cast<size_t>(lv)]});
    _elapsed = 0.0f;
    // Without a duration the target colours are applied in this call instead of on the next frame.
    if (Duration <= 0.0f) Update();
}

void SceneLight_Sprite::Update() {
    if (_fades.empty()) return;
    _elapsed += engine::Time::DeltaTime();
    // With Duration 0.5 and 0.2 seconds elapsed t is 0.4, so a channel going from 0.5 to 1.0
    // stands at 0.7. The clamp keeps a long frame from overshooting the target.
    const float t = Duration > 0.0f ? std::clamp(_elapsed / Duration, 0.0f, 1.0f) : 1.0f;
    for (const Fade& f : _fades)
        if (engine::SpriteRenderer* r = f.renderer.Get())
            r->SetColor({f.from.r + (f.to.r - f.from.r) * t, f.from.g + (f.to.g - f.from.g) * t, f.from.b + (f.to.b - f.from.b) * t,
                         f.from.a + (f.to.a - f.from.a) * t});
    // An empty list marks the fade as finished and lets later updates return at once.
    if (t >= 1.0f) _fades.clear();
}

void SceneLightHandler::ReadFields(const engine::TemplateFields& f) { MaxLightLevel = f.Int("MaxLightLevel", MaxLightLevel); }

void SceneLightHandler::Init(LevelControl* lvCtrl) {
    // Ends an earlier subscription first, so a second Init does not leave this handler counting
    // each round twice.
    Clear();
    _lvCtrl = lvCtrl;
    // Listeners of handlers that were cleared earlier are still in the list as dead entries; they
    // are removed before the new one is added.
    if (lvCtrl) std::erase_if(lvCtrl->OnNewRound, [](const Extend::Event::Callback<>& cb) { return !cb.Alive(); });
    // The callback captures this object, so it is tied to the subscription's life, which Clear
    // ends and OnDestroy ends through Clear.
    if (lvCtrl) lvCtrl->OnNewRound.emplace_back(Extend::Event::Callback<>(this, "OnNewRound", [this] { OnNewRound(); }).Under(_subscription.Life()));
    _lvIndex = 0;
    s_current = this;
    SetLevel(0);
}

void SceneLightHandler::Clear() {
    // The listener dies with the subscription; the level drops dead listeners when one is added.
    _subscription.Release();
    _lvCtrl = nullptr;
    // Another handler may have been initialised since; its entry must not be wiped by this one.
    if (s_current.Get() == this) s_current = nullptr;
}

void SceneLightHandler::OnDestroy() { Clear(); }

void SceneLightHandler::OnNewRound() {
    // Rounds played before the goal is complete do not count, so the background stays at level 0
    // until then.
    if (!_lvCtrl || !_lvCtrl->IsGoalComplete) return;
    ++_lvIndex;
    SetLevel(_lvIndex);
}

void SceneLightHandler::SetLevel(int lv) {
    // Tests the counted index, which both callers here also pass as the level. With MaxLightLevel
    // 3 the indices 0, 1 and 2 are lit; from 3 on the count goes up but the lights stay as they
    // are.
    if (_lvIndex >= MaxLightLevel) return;
    for (ISceneLighter* l : ComponentsBelow<ISceneLighter>(GetGameObject())) l->SetLevel(lv);
}

int SceneLightHandler::Current() {
    const SceneLightHandler* h = s_current.Get();
    // The index can run past the last lit level, so it is capped: index 5 with MaxLightLevel 3
    // gives 2.
    return h ? std::min(h->_lvIndex, h->MaxLightLevel - 1) : -1;
}

// ---- DoorLight

DoorLight::DoorLight(const DoorLight& other) : engine::Component(other), _centerGlow(other._centerGlow), _bottomGlow(other._bottomGlow) {}

// The copy constructor takes over the original's glow references; they are mapped here so that the
// clone works on its own sprites. The state is not copied, so a clone starts as Hidden.
void DoorLight::RemapReferences(const engine::CloneContext& ctx) {
    _centerGlow = ctx.Map(_centerGlow);
    _bottomGlow = ctx.Map(_bottomGlow);
}

void DoorLight::SetGlows(engine::SpriteRenderer* centre, engine::SpriteRenderer* bottom) {
    _centerGlow = centre;
    _bottomGlow = bottom;
}

void DoorLight::ReadFields(const engine::TemplateFields& f) {
    SetGlows(f.ComponentAs<engine::SpriteRenderer>("_centerGlow"), f.ComponentAs<engine::SpriteRenderer>("_bottomGlow"));
}

void DoorLight::Orders(int centre, int bottom) {
    if (engine::SpriteRenderer* r = _centerGlow.Get()) r->SetSortingOrder(centre);
    if (engine::SpriteRenderer* r = _bottomGlow.Get()) r->SetSortingOrder(bottom);
}

void DoorLight::OnDoorOpen(engine::Vector3 posOffset) {
    GetGameObject()->GetTransform()->SetLocalPosition(posOffset);
    GetGameObject()->SetActive(true);
    Orders(-10, -10);  // behind the door
    _state = EState::Behind;
}

void DoorLight::OnDoorBroken() {
    // Only the sorting changes here: position and visibility stay as OnDoorOpen left them.
    Orders(20, 3);  // in front of the broken door
    _state = EState::Front;
}

// Needs no earlier OnDoorOpen, since it places and shows the glow itself and goes straight to the
// front orders.
void DoorLight::OnBossDie(engine::Vector3 posOffset) {
    GetGameObject()->GetTransform()->SetLocalPosition(posOffset);
    GetGameObject()->SetActive(true);
    Orders(20, 3);
    _state = EState::Front;
}

void DoorLight::Close() {
    GetGameObject()->SetActive(false);
    _state = EState::Hidden;
}

void RegisterBoardLightComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<RangeItem>("RangeItem");
    ComponentRegistry::Register<SceneLight_Animator>("SceneLight_Animator");
    ComponentRegistry::Register<SceneLight_Sprite>("SceneLight_Sprite");
    ComponentRegistry::Register<SceneLightHandler>("SceneLightHandler");
    ComponentRegistry::Register<DoorLight>("DoorLight");
}

}  // namespace GameLogic
