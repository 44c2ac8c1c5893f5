#pragma once
// One fragment of a debris burst: launched by its simulator, it flies under gravity, bounces off
// the floor (its jump count) and the border's walls, spins once per frame, then fades out or
// shrinks away over its life. Ticks itself while it moves.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class TemplateFields;
}

namespace GameLogic {

class HitEffectSimulator;
struct HitDirInfo;

enum class EFadeType { Fade = 0, Scale = 1 };
enum class EMoveState { Complete = 0, Fly = 1, Jump = 2, Disappear = 3 };

class HitEffectPiece : public engine::Component {
public:
    HitEffectPiece() = default;
    std::string TypeName() const override { return "HitEffectPiece"; }
    ENGINE_CLONEABLE(HitEffectPiece)

    EFadeType DisappearType = EFadeType::Fade;
    float LifeTime = 1.0f;                // seconds (Scale)
    engine::AnimationCurve ScaleLifeTime;  // scale over the life, 0 to 1 (Scale)
    float FadeDuration = 0.3f;
    float FadeDelay = 0.2f;

    void SetSimulator(HitEffectSimulator* simulator);
    // Launches the fragment from its simulator's position, showing `sprite` (nullptr keeps the
    // sprite it has; a null sprite shows none).
    void AddVelocity(const std::shared_ptr<engine::Sprite>* sprite, const HitDirInfo& row, engine::Vector3 velocity, int jumpCount);
    // One frame (Update calls it with the frame time).
    void Step(float deltaTime);

    EMoveState MoveState() const { return _moveState; }
    int JumpCount() const { return _jumpCount; }
    int Landings() const { return _landings; }
    float LandY() const { return _landY; }
    engine::Vector3 Velocity() const { return _curVel; }

    void ReadFields(const engine::TemplateFields& fields);

    // Fragments flying or fading now, and the most at once so far (the run report's debris).
    static int Active() { return s_active; }
    static int MostActive() { return s_mostActive; }
    static void ResetCounts() { s_active = s_mostActive = 0; }

protected:
    HitEffectPiece(const HitEffectPiece& other);
    void OnDestroy() override { SetMoving(false); }
    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::CloneContext& ctx) override;

private:
    void SetMoving(bool moving);
    void Jump();
    float NextFloat(float a, float b);
    void SetLayer(const char* layer);

    engine::Ref<HitEffectSimulator> _effectSimulator;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Vector3 _initVel{}, _curVel{};
    int _jumpCount = 0;
    int _landings = 0;
    float _landY = 0.0f;
    bool _moveUp = false;
    const HitDirInfo* _hitDirInfo = nullptr;  // a row of the simulator's table
    EMoveState _moveState = EMoveState::Complete;
    float _lifeTime = 0.0f;
    float _initScale = 1.0f;
    float _rotateSpeed = 0.0f;
    float _fadeElapsed = -1.0f;  // the fade's clock; below 0 while none runs
    bool _counted = false;
    static inline int s_active = 0;
    static inline int s_mostActive = 0;
};

}  // namespace GameLogic
