#pragma once
// The spitter's projectile (component of the monster object "SnakeSpit", with the child objects
// `_bulletObj` and `_hitObj`). It flies from the spitter's cell along its line: past goblins and
// empty cells, up to and including the first cell that holds anything else; each cell reached
// that holds a piece gets a hit of 1 from the spitter. At the end: OnComplete, the hit object
// shows, and the spit releases itself 1 s later. An empty line completes at once.
//
// Everything runs under the spit's own life: once released (by itself, its owner or the level)
// it neither moves, hits nor calls back.
#include <functional>
#include <vector>

#include "board/BoardEnums.h"
#include "board/NodeIndex.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "units/UnitInterfaces.h"

namespace engine {
class TemplateFields;
}

namespace GameLogic {

class LevelBoard;
class LevelControl;
class Slot;
class StuffingBase;

class SnakeSpit : public engine::Component, public IRelease {
public:
    static constexpr float kSpeed = 10.0f;  // board units per second
    static constexpr float kReleaseDelay = 1.0f;
    static constexpr float kStartShare = 0.8f;

    SnakeSpit() = default;

    bool IsReleased = true;
    std::function<void()> OnComplete;
    engine::Ref<engine::GameObject> _bulletObj;
    engine::Ref<engine::GameObject> _hitObj;

    // Sets the spit up at the spitter and starts its flight over `range` (offsets from `index`).
    void Init(StuffingBase* owner, LevelControl* lvCtrl, NodeIndex index, EDirection direction, const std::vector<NodeIndex>& range);

    // IRelease
    bool GetIsReleased() const override { return IsReleased; }
    void SetIsReleased(bool released) override { IsReleased = released; }
    // Once: references cleared, the object handed back.
    void Release() override;

    // The slots still to reach.
    const std::vector<Slot*>& Path() const { return _attackSlot; }
    // The bullet's turn about the view axis for a direction (degrees).
    static float BulletAngle(EDirection direction);

    std::string TypeName() const override { return "SnakeSpit"; }
    ENGINE_CLONEABLE(SnakeSpit)
    // Template fields: "_bulletObj" and "_hitObj" ({"$ref": child}).
    void ReadFields(const engine::TemplateFields& fields);
    void RemapReferences(const engine::CloneContext& context) override;

protected:
    // A copy keeps the template's fields only (a new spit, not yet set up).
    SnakeSpit(const SnakeSpit& other)
        : engine::Component(other), _bulletObj(other._bulletObj), _hitObj(other._hitObj), _speed(other._speed) {}

private:
    void Travel();
    void End();
    void Complete();

    LevelControl* _lvCtrl = nullptr;
    NodeIndex _index = NodeIndex::Invalid;
    LevelBoard* _board = nullptr;
    Slot* _slot = nullptr;
    StuffingBase* _owner = nullptr;
    engine::LifetimeRef _ownerLife;
    EDirection _direction = EDirection::None;
    std::vector<Slot*> _attackSlot;
    engine::Vector3 _destination{};
    float _speed = kSpeed;
    engine::TweenHandle _tweener;
    engine::Lifetime _life;
};

}  // namespace GameLogic
