#pragma once
// What the board's pieces ask of the level's material drops: the flights from a broken piece, a
// material that escapes to another cell, a material picked up, and cancelling everything in flight
// at the level's end. The drop handler of the level run implements it; until that exists the
// controller holds none and the calls do nothing.
#include <cstdint>

namespace GameLogic {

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
};

}  // namespace GameLogic
