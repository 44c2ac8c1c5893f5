/*
 * Runs one fragment from launch to disappearance. AddVelocity resets a reused fragment, picks the
 * height where it will land and sets it flying; Step moves it each frame and calls Jump when it
 * comes down to that height. Jump either bounces it toward a new landing height or starts the
 * disappearance, so the state goes Fly, Jump for the bounces, Disappear, Complete. At Complete the
 * object is switched off and waits for the next AddVelocity. Ranges, border and random numbers
 * come from the simulator, which must be set before a launch.
 */
#include "board/HitEffectPiece.h"

#include <algorithm>
#include <cmath>

#include "board/HitEffectSimulator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/helpers/CommonFunction.h"

namespace GameLogic {
namespace {
constexpr float kPi = 3.14159265f;
}

// Copies the settings and the simulator only. Flight state, the renderer and _counted start at
// their defaults, so a copy taken from a flying fragment is at rest and not yet in the counts.
HitEffectPiece::HitEffectPiece(const HitEffectPiece& other)
    : engine::Component(other),
      DisappearType(other.DisappearType),
      LifeTime(other.LifeTime),
      ScaleLifeTime(other.ScaleLifeTime),
      FadeDuration(other.FadeDuration),
      FadeDelay(other.FadeDelay),
      _effectSimulator(other._effectSimulator) {}

void HitEffectPiece::RemapReferences(const engine::CloneContext& ctx) { _effectSimulator = ctx.Map(_effectSimulator); }

void HitEffectPiece::Awake() {
    _spriteRenderer = GetGameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

// Type 1 means Scale and any other number Fade. A curve that cannot be read is reported and the
// earlier one stays.
void HitEffectPiece::ReadFields(const engine::TemplateFields& f) {
    DisappearType = f.Int("DisappearType", 0) == 1 ? EFadeType::Scale : EFadeType::Fade;
    LifeTime = f.Float("LifeTime", LifeTime);
    FadeDuration = f.Float("FadeDuration", FadeDuration);
    FadeDelay = f.Float("FadeDelay", FadeDelay);
    if (f.Has("ScaleLifeTime")) {
        engine::AnimationCurve c;
        if (engine::AnimationCurve::FromJson(f.Json()["ScaleLifeTime"], c)) ScaleLifeTime = std::move(c);
        else f.Error("ScaleLifeTime", "not a curve");
    }
}

void HitEffectPiece::SetSimulator(HitEffectSimulator* simulator) { _effectSimulator = simulator; }

// _counted makes repeated calls harmless: a relaunch in mid-flight is counted once, and OnDestroy
// after a finished flight does not subtract a second time.
void HitEffectPiece::SetMoving(bool moving) {
    if (moving == _counted) return;
    _counted = moving;
    s_active += moving ? 1 : -1;
    s_mostActive = std::max(s_mostActive, s_active);
}

float HitEffectPiece::NextFloat(float a, float b) {
    HitEffectSimulator* sim = _effectSimulator.Get();
    if (!sim) return a;
    return CommonFunction::NextFloat(sim->Random(), a, b);
}

void HitEffectPiece::SetLayer(const char* layer) {
    if (engine::SpriteRenderer* r = _spriteRenderer.Get())
        if (r->SortingLayerName() != layer) r->SetSortingLayerName(layer);
}

// Without a simulator the fragment stays exactly as it was. The address of row is kept and read at
// each step and bounce, so the table must not be changed while the fragment moves.
void HitEffectPiece::AddVelocity(const std::shared_ptr<engine::Sprite>* sprite, const HitDirInfo& row, engine::Vector3 velocity, int jumpCount) {
    HitEffectSimulator* sim = _effectSimulator.Get();
    if (!sim) return;
    _fadeElapsed = -1.0f;
    _lifeTime = 0.0f;
    _landings = 0;
    engine::Transform& t = *GetGameObject()->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    _initScale = NextFloat(sim->ScaleRange.x, sim->ScaleRange.y);
    t.SetLocalScale({_initScale, _initScale, 1.0f});
    // Looked up again here in case Awake has not supplied the renderer.
    if (!_spriteRenderer.Get()) _spriteRenderer = GetGameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (engine::SpriteRenderer* r = _spriteRenderer.Get()) {
        if (sprite) r->SetSprite(*sprite);
        engine::Color c = r->GetColor();
        // An earlier fade left the alpha at 0.
        r->SetColor({c.r, c.g, c.b, 1.0f});
    }
    _jumpCount = jumpCount;
    _hitDirInfo = &row;
    // While _moveUp is set, Step does not test for landing. An Up fragment lands above its start,
    // so without this it would count as landed in its first frame.
    _moveUp = row.LandArea == ELandArea::Up;
    _rotateSpeed = NextFloat(sim->RotateSpeedRange.x, sim->RotateSpeedRange.y);
    if (sim->Random().Next(0, 2) == 1) _rotateSpeed = -_rotateSpeed;
    _initVel = _curVel = velocity;
    const float y = t.Position().y;
    const float gravity = std::max(row.Gravity, 0.001f);
    // Highest point of the throw, v * v / (2 * gravity) above the start: speed 10 under gravity 30
    // rises about 1.67. The lower bound on gravity prevents a division by zero.
    const float apex = y + velocity.y * velocity.y * 0.5f / gravity;
    switch (row.LandArea) {
        case ELandArea::Up: {
            const float top = std::min(sim->Border.yMax, apex);
            // Lands in the upper 40 percent of the rise: from y 0 with top 1.67, somewhere between
            // 1.0 and 1.67.
            _landY = NextFloat(y + (top - y) * 0.6f, top);
            break;
        }
        case ELandArea::Down: _landY = NextFloat(sim->Border.yMin, y); break;
        case ELandArea::Near: {
            const float top = std::min(y + 2.0f, apex);
            _landY = NextFloat(y - 2.0f, top);
            break;
        }
    }
    SetLayer("Board_Top");
    GetGameObject()->SetActive(true);
    _moveState = EMoveState::Fly;
    SetMoving(true);
}

void HitEffectPiece::Update() { Step(engine::Time::DeltaTime()); }

void HitEffectPiece::Step(float dt) {
    if (_moveState == EMoveState::Complete || !_hitDirInfo) return;
    engine::Transform& t = *GetGameObject()->GetTransform();
    if (DisappearType == EFadeType::Scale) {
        // This clock runs from the launch, not from the last landing, so a Scale fragment already
        // shrinks in flight.
        _lifeTime += dt;
        const float life = LifeTime > 0.0f ? std::clamp(_lifeTime / LifeTime, 0.0f, 1.0f) : 1.0f;
        // With no curve the scale falls in a straight line: a quarter of the way through its life
        // the fragment has 0.75 of _initScale.
        const float s = (ScaleLifeTime.Length() > 0 ? ScaleLifeTime.Evaluate(life) : 1.0f - life) * _initScale;
        t.SetLocalScale({s, s, 1.0f});
    }
    if (_moveState == EMoveState::Disappear) {
        if (DisappearType == EFadeType::Fade) {
            // A linear fade of the sprite's alpha after its delay, owned by this fragment.
            if (_fadeElapsed < 0.0f) _fadeElapsed = 0.0f;
            _fadeElapsed += dt;
            // With delay 0.2 and duration 0.3, k is 0 until 0.2 s, 0.5 at 0.35 s and 1 at 0.5 s. A
            // duration of 0 or less ends the fade at once and ignores the delay.
            const float k = FadeDuration > 0.0f ? std::clamp((_fadeElapsed - FadeDelay) / FadeDuration, 0.0f, 1.0f) : 1.0f;
            if (engine::SpriteRenderer* r = _spriteRenderer.Get()) {
                engine::Color c = r->GetColor();
                r->SetColor({c.r, c.g, c.b, 1.0f - k});
            }
            if (k >= 1.0f) {
                _moveState = EMoveState::Complete;
                SetMoving(false);
                SetLayer("Board_Middle");
                GetGameObject()->SetActive(false);
            }
        } else if (_lifeTime >= LifeTime) {
            _moveState = EMoveState::Complete;
            SetMoving(false);
            SetLayer("Board_Middle");
            GetGameObject()->SetActive(false);
        }
        return;
    }
    HitEffectSimulator* sim = _effectSimulator.Get();
    if (!sim) return;
    // The old vertical speed is kept so that the frame in which the rise turns into a fall can be
    // recognised below.
    const float vyBefore = _curVel.y;
    _curVel.y -= _hitDirInfo->Gravity * dt;
    engine::Vector3 p = t.Position();
    p = {p.x + _curVel.x * dt, p.y + _curVel.y * dt, p.z};
    t.SetPosition(p);
    if (p.x > sim->Border.xMax || p.x < sim->Border.xMin) _curVel.x = -(_curVel.x * sim->CollideWallDecrease);
    if (!_moveUp) {
        if (p.y <= _landY) Jump();
    } else if (vyBefore >= 0.0f && _curVel.y < 0.0f) {
        // The top is passed, so the landing test applies from the next frame on.
        _moveUp = false;
    }
    // Once per frame, not scaled by the frame time.
    t.SetLocalRotationZ(t.LocalRotationZ() - _rotateSpeed * 0.5f / kPi);
}

// _jumpCount holds the landings left, the final one included. A launch with 3 bounces twice (3 to
// 2 to 1) and disappears at the third landing; 0 or 1 ends at the first.
void HitEffectPiece::Jump() {
    ++_landings;
    if (_jumpCount <= 1) {
        _moveState = EMoveState::Disappear;
        return;
    }
    HitEffectSimulator* sim = _effectSimulator.Get();
    if (!sim) return;
    _moveState = EMoveState::Jump;
    --_jumpCount;
    const float d = sim->CollideFloorDecrease;
    // The fall speed is negative, so the sign change sends the fragment up again: (4, -8) with a
    // factor of 0.5 becomes (2, 4).
    const engine::Vector3 v{_curVel.x * d, -(d * _curVel.y), 0.0f};
    _curVel = v;
    const float y = GetGameObject()->GetTransform()->Position().y;
    const float gravity = std::max(_hitDirInfo->Gravity, 0.001f);
    if (_hitDirInfo->LandArea == ELandArea::Up) {
        _moveUp = true;
        // Up fragments keep this speed or gain up to half again, 4 becoming 4 to 6, while the
        // others are halved once more to 2.
        _curVel.y = NextFloat(1.0f, 1.5f) * v.y;
    } else {
        _curVel.y = v.y * 0.5f;
    }
    const float top = std::min(sim->Border.yMax, y + _curVel.y * _curVel.y * 0.5f / gravity);
    // Drawn from the new speed, so it must follow the change to _curVel.y above.
    _landY = _hitDirInfo->LandArea == ELandArea::Up ? NextFloat(y + (top - y) * 0.6f, top) : NextFloat(y - 4.0f, top);
    _rotateSpeed = -_rotateSpeed;
}

}  // namespace GameLogic
