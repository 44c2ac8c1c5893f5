/*
 * Moves one of a boss's hands to a target, slams the piece there and brings the hand back.
 * SetOwner prepares the hand, SetTarget gives the place and slot, and StartAttack chains the move
 * out, the attack clip with its slam, and the move home. These steps hang on the hand's own
 * lifetime, so Release cuts the chain wherever it stands, and the completion callback then doesn't
 * run.
 */
#include "units/BuddhaHand.h"

#include "board/BoardCamera.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/messaging/Scheduler.h"
#include "resources/ABSourcePath.h"
#include "units/DoorBoss.h"
#include "units/UnitSound.h"
#include "units/anim/AnimComp_Skeletal.h"

namespace GameLogic {

BuddhaHand::BuddhaHand() = default;
// Only the speed is copied; owner, animation, effect and rest position come from SetOwner on the
// new hand.
BuddhaHand::BuddhaHand(const BuddhaHand& other) : engine::Component(other), _moveSpeed(other._moveSpeed) {}
// The scene may be going away: only the life ends here (the boss releases its hands first).
BuddhaHand::~BuddhaHand() = default;

void BuddhaHand::ReadFields(const engine::TemplateFields& fields) { _moveSpeed = fields.Float("_moveSpeed", 8.0f); }

void BuddhaHand::SetOwner(DoorBoss* owner) {
    Release();
    _released = false;
    _owner = owner;
    // The place where the hand stands now becomes its rest position, so it must not be in the
    // middle of a strike.
    _originalPosition = GetTransform()->LocalPosition();
    _anim = std::make_unique<AnimComp_Skeletal>(GetGameObject());
    engine::GameObject* slam = LevelPool::Instance(ABSourcePath::GetLevelPrefabPath(kSlamEffect), nullptr, EAllocType::Temp);
    if (slam) slam->SetActive(false);
    _slam = slam;
}

void BuddhaHand::SetTarget(engine::Vector3 worldPosition, Slot* centre) {
    _attackPosition = worldPosition;
    _attackSlots.clear();
    // Without a slot the hand still moves and slams, but hits nothing.
    if (centre) _attackSlots.push_back(centre);
}

float BuddhaHand::MoveDuration() const {
    const engine::Vector3 d = _attackPosition - GetTransform()->Position();
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return _moveSpeed > 0.0f ? distance / _moveSpeed : 0.0f;
}

void BuddhaHand::StartAttack(std::function<void()> onComplete) {
    if (_released) return;
    // Worked out before the hand moves and reused for the way back, so both moves take equally
    // long.
    const float duration = MoveDuration();
    const engine::LifetimeRef life = _handLife.Life();
    auto back = [this, life, duration, onComplete] {
        if (!life.Alive()) return;
        engine::Tween::LocalMove(*GetTransform(), _originalPosition, duration).SetEase(engine::Ease::Linear).SetLink(life).OnComplete([life, onComplete] {
            if (life.Alive() && onComplete) onComplete();
        });
    };
    engine::Tween::Move(*GetTransform(), _attackPosition, duration).SetEase(engine::Ease::Linear).SetLink(life).OnComplete([this, life, back] {
        if (!life.Alive()) return;
        PlayUnitSound("hand_attack");
        if (_anim && _anim->GetSkeletalAnimation() && _anim->GetSkeletalAnimation()->Data() &&
            _anim->GetSkeletalAnimation()->Data()->FindAnimation("attack")) {
            _anim->PlayAttack([this, life] {
                if (life.Alive()) Slam();
            }, back);
            return;
        }
        // A hand without its attack clip still strikes, so the turn can end.
        Slam();
        // The slam may have released the hand; back checks the lifetime before it touches
        // anything.
        back();
    });
}

void BuddhaHand::Slam() {
    const engine::LifetimeRef life = _handLife.Life();
    if (engine::GameObject* slam = _slam.Get()) {
        slam->GetTransform()->SetPosition(GetTransform()->Position());
        // Switching off and on gives a fresh activation even if the effect still shows from an
        // earlier slam.
        slam->SetActive(false);
        slam->SetActive(true);
        engine::Ref<engine::GameObject> slamRef = slam;
        Scheduler::Instance().AddTimer(kSlamShowSeconds, false, Extend::Event::Callback<>([slamRef] {
            if (engine::GameObject* s = slamRef.Get()) s->SetActive(false);
        }).Under(life));
    }
    if (BoardCamera* camera = BoardCamera::Instance()) camera->ShortShake();
    // The slots move to a local list because a hit can release the hand, which clears _attackSlots
    // during the loop.
    const std::vector<Slot*> slots = std::move(_attackSlots);
    _attackSlots.clear();
    for (Slot* slot : slots) {
        if (!life.Alive()) return;  // a hit ended the level and released the boss
        StuffingBase* piece = slot ? slot->Stuffing : nullptr;
        if (!piece || piece == _owner) continue;
        LevelPool::ShowHitEff(slot->GetTransform()->Position(), {0.0f, 0.0f});
        // Counted before the hit, while the piece is still sure to be there.
        if (_owner) _owner->CountHitOn(piece, slot->Index);
        piece->BeAttack(_owner, 1);
    }
}

void BuddhaHand::PlayLoop(const std::string& name) {
    if (!_released && _anim) _anim->Play(name, true);
}

void BuddhaHand::PlayOnce(const std::string& name) {
    if (!_released && _anim) _anim->PlayOnce(name, nullptr);
}

void BuddhaHand::Release() {
    if (_released) return;
    // Set first, so a repeated or nested call returns at once.
    _released = true;
    _handLife.Release();  // the moves, the slam's timer and the clip callbacks end here
    if (_anim) _anim->Reset();
    _anim.reset();
    if (engine::GameObject* slam = _slam.Get()) LevelPool::ReleaseObject(slam, true);
    _slam.Reset();
    _attackSlots.clear();
    _owner = nullptr;
}

}  // namespace GameLogic
