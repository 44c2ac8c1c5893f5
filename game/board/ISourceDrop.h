#pragma once
// What the board's pieces ask of the level's material drops: the flights from a broken piece, a
// material that escapes to another cell, a material picked up, and cancelling everything in flight
// at the level's end. The drop handler of the level run implements it; until that exists the
// controller holds none and the calls do nothing.
#include <cstdint>
#include <vector>

#include "Config/ConfigRecords.h"

namespace GameLogic {

class LevelControl;
class Slot;
class DiamondUnit;

class ISourceDrop {
public:
    virtual ~ISourceDrop() = default;
    // One material of `num` units flying from `fromSlot`.
    virtual void DropSource(Slot* fromSlot, uint32_t dropId, int num) = 0;
    virtual void SourceEscape(DiamondUnit* unit) = 0;
    virtual void PickupSource(DiamondUnit* unit) = 0;
    virtual void CancelDrops() = 0;
    // The hero's run has struck its last target in `fromSlot`: the step diamond the path's length
    // earned drops from there (nothing when the path earned none).
    virtual void CheckDropStepDiamond(Slot* /*fromSlot*/) {}

    // What the level's states wait on and hand on. The defaults stand for a handler with nothing
    // in flight and nothing picked.
    virtual void OnLevelStart(LevelControl*) {}
    virtual void OnLevelEnd() {}
    virtual void Update() {}
    // No drop is in the air.
    virtual bool IsDropComplete() const { return true; }
    // A picker was queued since the last CollectSource (the handler's `IsPickupSource`).
    virtual bool HasPickupWaiting() const { return false; }
    virtual void CollectSource() {}
    // The pick-up queue is empty.
    virtual bool IsCollectComplete() const { return true; }
    // The materials picked in this run (the haul; the handler's `PickSourceList`).
    virtual std::vector<ResDrop> HaulList() const { return {}; }
};

}  // namespace GameLogic
