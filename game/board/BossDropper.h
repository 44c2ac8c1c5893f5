#pragma once
// One unit falling onto the board (a boss of the dynamic list, a chest): it appears above the
// screen in the landing cell's column and falls into the cell; a goblin standing there takes 1
// damage first. Cancel stops the fall and releases the unit. The fall belongs to the unit's life.
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace GameLogic {

class LevelControl;
class Slot;
class StuffingBase;

class BossDropper {
public:
    virtual ~BossDropper() = default;

    bool IsComplete = false;

    // A landing cell: one of the slots an elite may enter (empty and not rejecting, or holding a
    // goblin), in board order, drawn with the level's generator; none when no slot can take it.
    static Slot* PickLandingSlot(LevelControl* lvCtrl);
    // Starts the fall of unit into slot.
    void DropSource(LevelControl* lvCtrl, StuffingBase* unit, Slot* slot);
    // Kills the fall without completing it and releases the unit.
    void Cancel();

protected:
    // On arrival: the unit goes into the slot.
    virtual void PushSource(Slot* slot);

    LevelControl* _lvCtrl = nullptr;
    StuffingBase* _source = nullptr;
    engine::TweenHandle _tweener;
    engine::LifetimeRef _sourceLife;
};

// A chest falling: plays "chest_down" as it lands.
class ChestDropper : public BossDropper {
protected:
    void PushSource(Slot* slot) override;
};

}  // namespace GameLogic
