/*
 * Keeps a cell's held unit and tells listeners when one goes in or out. Push stores the unit and
 * runs its SetSlot before the listeners, while Pop blanks the cell before them, so both kinds of
 * listener see the finished state. Init and Clear change the cell silently.
 */
#include "board/Slot.h"

#include "board/LevelBoard.h"
#include "framework/states/MDebug.h"
#include "units/StuffingBase.h"

namespace GameLogic {

namespace {
void Raise(const Slot::UnitEvent& event, StuffingBase* unit) {
    const Slot::UnitEvent copy = event;  // a listener may change the list
    // Alive is asked right before each call, so a listener ended by an earlier one is skipped.
    for (const auto& callback : copy)
        if (callback.Alive()) callback(unit);
}
}  // namespace

const char* SlotTypeName(ESlotType type) {
    switch (type) {
        case ESlotType::Empty: return "Empty";
        case ESlotType::Goblin: return "Goblin";
        case ESlotType::Player: return "Player";
        case ESlotType::Boss: return "Boss";
        case ESlotType::Source: return "Source";
        case ESlotType::Trap: return "Trap";
        case ESlotType::Block: return "Block";
        case ESlotType::Door: return "Door";
        case ESlotType::Chest: return "Chest";
    }
    return "Unknown";
}

const char* UnitColorName(EUnitColor color) {
    switch (color) {
        case EUnitColor::None: return "None";
        case EUnitColor::Color1: return "Color1";
        case EUnitColor::Color2: return "Color2";
        case EUnitColor::Color3: return "Color3";
        case EUnitColor::Color4: return "Color4";
        case EUnitColor::All: return "All";
        case EUnitColor::Last: return "Last";
        case EUnitColor::Player: return "Player";
    }
    return "Unknown";
}

void Slot::Init(LevelBoard* board, NodeIndex index) {
    Board = board;
    Index = index;
    Position = GetTransform()->LocalPosition();
    SlotType = ESlotType::Empty;
    Stuffing = nullptr;
    Effect.Clear();
}

void Slot::Push(StuffingBase* unit) {
    // Occupancy is judged by the pointer, not by SlotType: a cell of another kind than Empty that
    // holds no unit still accepts one.
    if (Stuffing) {
        MDebug::LogError(std::string("Slot已经存在物体：") + SlotTypeName(SlotType));
        return;
    }
    Stuffing = unit;
    if (unit) unit->SetSlot(this);
    Raise(OnPush, unit);
}

StuffingBase* Slot::Pop() {
    // Saved before the cell is blanked, because both the listeners and the caller receive it.
    StuffingBase* old = Stuffing;
    SlotType = ESlotType::Empty;
    Stuffing = nullptr;
    Raise(OnPop, old);
    return old;
}

void Slot::Clear() {
    SlotType = ESlotType::Empty;
    Stuffing = nullptr;
    Effect.Clear();
}

}  // namespace GameLogic
