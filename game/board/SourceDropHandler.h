#pragma once
// The level run's material drops: the flights of thrown pieces (SourceDropper), the pick-up queue
// (SourcePicker, GoalPicker; worked off one at a time) and the haul, one record per material id in
// first-pick order. Made once with the level control, which ticks it every frame.
//
// Ownership: the handler owns its flights and pickers; `Cancel` ends them all at once (no timer,
// tween or callback of theirs runs afterwards) and the haul stays. The haul's records are the
// handler's own copies; the settlement takes copies of them (HaulCopy).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardEnums.h"
#include "board/ISourceDrop.h"
#include "board/NodeIndex.h"
#include "engine/math/Vector.h"
#include "units/SourceInfo.h"

struct CurveData;

namespace GameLogic {

class LevelControl;
class PickerBase;
class Slot;
class SourceDropper;
class SourceUnitBase;

class SourceDropHandler final : public ISourceDrop {
public:
    SourceDropHandler();
    ~SourceDropHandler() override;
    SourceDropHandler(const SourceDropHandler&) = delete;
    SourceDropHandler& operator=(const SourceDropHandler&) = delete;

    LevelControl* LvCtrl = nullptr;
    // A picker was queued since the last CollectSource.
    bool IsPickupSource = false;
    // The level's haul.
    std::vector<SourceInfoPtr> PickSourceList;
    // Cells still on the hero's attack queue (no landing there); none: no cell is.
    std::function<bool(NodeIndex)> IsOnAttackPath;
    // The timings and curves; none: the scene's CurveConfig (defaults without one).
    const CurveData* Curves = nullptr;

    bool IsDropComplete() const override { return _droppers.empty(); }
    bool IsCollectComplete() const override { return _pickers.empty(); }
    bool HasPickupWaiting() const override { return IsPickupSource; }
    // The haul as the settlement and the report read it (id and amount, first-pick order).
    std::vector<ResDrop> HaulList() const override;
    size_t PickerCount() const { return _pickers.size(); }

    // Keeps the level control; the haul's records go back to the pool.
    void OnLevelStart(LevelControl* lvCtrl) override;
    void OnLevelEnd() override {}
    // Flights, then the pick-up queue; `deltaTime` in seconds.
    void Update(float deltaTime);

    // A new piece of `num` units of material `id` thrown from `fromSlot`.
    void DropSource(Slot* fromSlot, uint32_t id, int num) override;
    // Throws a piece from `fromSlot`'s position.
    void DropSource(Slot* fromSlot, SourceUnitBase* source);
    // A lying material thrown again from its own cell.
    void SourceEscape(DiamondUnit* unit) override;
    // A step diamond: the tier's board object `prefab` holding `diamondCount` diamonds.
    void DropStepDiamond(Slot* fromSlot, const std::string& prefab, int diamondCount);
    // The hero's run struck its last target in `fromSlot`: the current step-diamond tier's
    // diamond (if the path earned one) is thrown from there.
    void CheckDropStepDiamond(Slot* fromSlot) override;
    // The hero took a material: into the haul, and queued for the overlay.
    void PickupSource(DiamondUnit* unit) override;
    void PickupGoal(EGoalCompleteSign goal, engine::Vector3 worldPosition);
    // Starts working off the queue (the first picker collects).
    void CollectSource() override;
    // Every flight and picker ends now; the haul stays.
    void Cancel();
    void CancelDrops() override { Cancel(); }

    // Adds an amount to the haul (nothing for 0 or less).
    void AddSource(const SourceInfo& record);
    // Copies of the haul's records, for the settlement.
    std::vector<SourceInfoPtr> HaulCopy() const;

    const CurveData& Curve() const;
    // DropHeight, raised to the least height with a warning (once per level start) when not above 0.
    float DropHeight();
    // The flights in the air (tests look at their paths).
    std::vector<const SourceDropper*> Droppers() const;

private:
    // Makes the piece for `record` over the board object `prefab`; none (logged, the amount goes
    // into the haul) when the object cannot be made.
    SourceUnitBase* MakePiece(const std::string& prefab, SourceInfoPtr record);
    void Recycle(std::unique_ptr<SourceDropper> dropper);

    bool _startCollect = false;
    bool _warnedDropHeight = false;
    std::vector<std::unique_ptr<SourceDropper>> _droppers;
    std::vector<std::unique_ptr<PickerBase>> _pickers;
    // Flights and pickers cancelled while a tick ran; freed at the end of the tick.
    std::vector<std::unique_ptr<SourceDropper>> _cancelledDroppers;
    std::vector<std::unique_ptr<PickerBase>> _cancelledPickers;
};

}  // namespace GameLogic
