#pragma once
// One of the statue boss's two hands ("LeftHand", "RightHand" in its template): flies to its
// target cell, slams (the "attack" event of its clip hits every piece on its cells once), flies
// back and reports. Template field: "_moveSpeed" (units per second, 8 when absent).
//
// Owners: the moves, the slam's hide timer and the clip callbacks belong to the hand's own life,
// which Release ends (once); the slam effect object is the hand's and is released with it. The
// boss's completion is called under the boss's life as well.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class TemplateFields;
}

namespace GameLogic {

class AnimComp_Skeletal;
class DoorBoss;
class Slot;

class BuddhaHand : public engine::Component {
public:
    static constexpr const char* kSlamEffect = "Eff_HandSlam";
    static constexpr float kSlamShowSeconds = 3.0f;

    BuddhaHand();
    ~BuddhaHand() override;
    std::string TypeName() const override { return "BuddhaHand"; }
    ENGINE_CLONEABLE(BuddhaHand)
    void ReadFields(const engine::TemplateFields& fields);

    float _moveSpeed = 8.0f;

    // Binds the hand to its boss: keeps the rest position, makes the slam effect and the clip
    // wrapper. A hand released before may be set up again.
    void SetOwner(DoorBoss* owner);
    DoorBoss* Owner() const { return _owner; }
    // The next attack's centre (world position of its slot) and its cells.
    void SetTarget(engine::Vector3 worldPosition, Slot* centre);
    void AddAttackSlot(Slot* slot) { _attackSlots.push_back(slot); }
    const std::vector<Slot*>& AttackSlots() const { return _attackSlots; }
    engine::Vector3 AttackPosition() const { return _attackPosition; }

    // Out, slam, back; onComplete once it is back (never after Release).
    void StartAttack(std::function<void()> onComplete);
    // Loops (idle / angry), the hurt clip, "dead" once.
    void PlayLoop(const std::string& name);
    void PlayOnce(const std::string& name);
    void Release();
    bool IsReleased() const { return _released; }
    AnimComp_Skeletal* Anim() const { return _anim.get(); }
    engine::GameObject* SlamEffect() const { return _slam.Get(); }

protected:
    BuddhaHand(const BuddhaHand& other);

private:
    void Slam();
    float MoveDuration() const;

    DoorBoss* _owner = nullptr;
    std::unique_ptr<AnimComp_Skeletal> _anim;
    engine::Vector3 _attackPosition{};
    engine::Vector3 _originalPosition{};
    std::vector<Slot*> _attackSlots;
    engine::Ref<engine::GameObject> _slam;
    engine::Lifetime _handLife;
    bool _released = true;
};

}  // namespace GameLogic
