#pragma once
// One spike of the plant boss's sweep (component of the monster object "SpikeWeed"): made on a
// cell, it strikes the piece there once (traps and blocks are spared), plays "thorn" and then
// calls back and goes away. A weed released early (its level left) neither strikes nor calls back.
#include <functional>

#include "board/NodeIndex.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "board/BoardEnums.h"
#include "units/UnitInterfaces.h"

namespace engine {
class SkeletalAnimation;
}

namespace GameLogic {

class LevelBoard;
class LevelControl;
class Slot;
class StuffingBase;

class SpikeWeed : public engine::Component, public IRelease {
public:
    static constexpr const char* kTemplate = "SpikeWeed";
    static constexpr const char* kAnim = "thorn";

    SpikeWeed() = default;
    std::string TypeName() const override { return "SpikeWeed"; }
    ENGINE_CLONEABLE(SpikeWeed)

    // The weed on `cell`, placed at its slot; none (logged) when its object cannot be made.
    static SpikeWeed* CreateSpikeweed(LevelControl* lvCtrl, StuffingBase* owner, NodeIndex cell);
    // Strikes, plays "thorn" once, then onComplete and the weed's release (once).
    void StartAttack(std::function<void()> onComplete);
    static bool AttackAvoidType(ESlotType type) { return type == ESlotType::Trap || type == ESlotType::Block; }

    bool IsReleased = false;
    bool GetIsReleased() const override { return IsReleased; }
    void SetIsReleased(bool released) override { IsReleased = released; }
    void Release() override;
    NodeIndex Cell() const { return _index; }

protected:
    SpikeWeed(const SpikeWeed& other) : engine::Component(other) {}

private:
    void Complete();

    LevelControl* _lvCtrl = nullptr;
    NodeIndex _index = NodeIndex::Invalid;
    LevelBoard* _board = nullptr;
    GameLogic::Slot* _slot = nullptr;
    StuffingBase* _owner = nullptr;
    engine::LifetimeRef _ownerLife;
    engine::Ref<engine::SkeletalAnimation> _anim;
    std::function<void()> _onComplete;
};

}  // namespace GameLogic
