#pragma once
// One board cell's component: the unit it holds, its kind and colour, and a decorator's effect.
// While a unit is held, SlotType and UnitColor are the unit's (the unit writes them in SetSlot).
#include <string>
#include <vector>

#include "board/BoardEnums.h"
#include "board/NodeIndex.h"
#include "board/SlotEffect.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "framework/messaging/Callback.h"

namespace GameLogic {

class LevelBoard;
class StuffingBase;

class Slot : public engine::Component {
public:
    using UnitEvent = std::vector<Extend::Event::Callback<StuffingBase*>>;

    Slot() = default;

    UnitEvent OnPush;  // after a unit was pushed in
    UnitEvent OnPop;   // after the unit (possibly none) was popped out
    NodeIndex Index = NodeIndex::Invalid;
    LevelBoard* Board = nullptr;
    engine::Vector3 Position{};  // local position of the slot object, read at Init
    SlotEffect Effect{};
    ESlotType SlotType = ESlotType::Empty;
    EUnitColor UnitColor = EUnitColor::None;
    StuffingBase* Stuffing = nullptr;

    void Init(LevelBoard* board, NodeIndex index);
    // Holds the unit and calls its SetSlot; an occupied slot logs "Slot已经存在物体：" and keeps
    // what it holds.
    void Push(StuffingBase* unit);
    // Takes the held unit out (none when empty); UnitColor keeps its value.
    StuffingBase* Pop();
    // Empty, no unit, no effect; no event.
    void Clear();
    bool IsEmpty() const { return !Effect.IsRejectMonster && SlotType == ESlotType::Empty; }
    bool HasStuffing() const { return Stuffing != nullptr; }
    bool CanEliteMoveIn() const {
        return SlotType == ESlotType::Goblin || (SlotType == ESlotType::Empty && !Effect.IsRejectMonster);
    }

    std::string TypeName() const override { return "Slot"; }
    ENGINE_CLONEABLE(Slot)

protected:
    Slot(const Slot&) = default;
};

// Name of a slot kind as the logs and the run report write it.
const char* SlotTypeName(ESlotType type);
const char* UnitColorName(EUnitColor color);

}  // namespace GameLogic
