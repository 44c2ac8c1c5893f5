/*
 * Holds the board of a level: its slots, the lists of pieces standing on them, the door and the
 * scenery. Init must come first, since it fills BoardList and BoardMap, through which the other
 * methods reach the slots. During play FallGoblin closes gaps and FillGoblin puts new goblins into
 * the cells left empty, while pieces enter and leave the typed lists through the register calls.
 * Clear empties everything for the next level but keeps the slots, the Door object and the door
 * light. Removed pieces and decorators are parked and destroyed later by FlushRetired.
 */
#include "board/LevelBoard.h"

#include <algorithm>

#include "Config/Const.h"
#include "board/BoardLights.h"
#include "board/BoardRoot.h"
#include "board/BossFactory.h"
#include "board/FillPosition.h"
#include "board/ISourceDrop.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "board/SlotDecorator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/helpers/GameRandom.h"
#include "framework/pools/ObjectPoolWithAction.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"
#include "resources/ObjectManager.h"
#include "units/Boss.h"
#include "units/AngerGoblinHandler.h"
#include "units/DoorUnit.h"
#include "units/Goblin.h"

namespace GameLogic {

namespace {
constexpr size_t kBoardCells = 49;

engine::GameObject* ObjectOf(Slot* slot) { return slot ? slot->GetGameObject() : nullptr; }
}  // namespace

// The one DoorUnit is made here and used again by each level: SetDoor initialises it and Clear
// releases it.
LevelBoard::LevelBoard() : Door(std::make_unique<DoorUnit>()) {
    BoardMap.reserve(50);
    // One place more than the cells, for the door slot.
    BoardList.reserve(kBoardCells + 1);
    for (auto* list : {&GoblinList, &BossList, &TrapList, &BlockList, &SourceList}) list->reserve(kBoardCells);
    ChestList.reserve(1);
    DecoratorList.reserve(kBoardCells);
}

LevelBoard::~LevelBoard() = default;

void LevelBoard::Init(LevelControl* lvctrl, engine::GameObject* boardRoot) {
    LvCtrl = lvctrl;
    // When the component is missing the board has no slots: GetSlot finds nothing and FillGoblin
    // returns at once.
    BoardRoot = boardRoot ? boardRoot->GetComponent<GameLogic::BoardRoot>() : nullptr;
    if (!BoardRoot) {
        MDebug::LogError("BoardRoot missing on the board root object");
        return;
    }
    InitBoard();
}

// A slot's cell follows from its place in SlotBoard, so a null entry leaves a gap without shifting
// the cells after it.
void LevelBoard::InitBoard() {
    GameLogic::BoardRoot* root = BoardRoot.Get();
    FillPosition* fill = root->FillPositionComp.Get();
    if (fill) fill->Init();
    BoardList.clear();
    BoardMap.clear();
    for (size_t i = 0; i < root->SlotBoard.size(); ++i) {
        Slot* slot = root->SlotBoard[i].Get();
        if (!slot) continue;
        const NodeIndex cell = NodeIndex::SwitchIndex(static_cast<int32_t>(i), Const::BOARD_COLUMNS);
        slot->Init(this, cell);
        BoardList.push_back(slot);
        BoardMap[cell] = slot;
        // Comes after the slot's Init and passes its position on, so that new goblins can be
        // placed by column.
        if (fill) fill->SetPos(cell, slot->Position);
    }
    // The door slot joins the same list and map under its own index, so it takes part in lookups
    // and in the search for empty cells like any other slot.
    if (Slot* door = root->SlotDoor.Get()) {
        door->Init(this, Const::DOOR_INDEX);
        BoardList.push_back(door);
        BoardMap[Const::DOOR_INDEX] = door;
    }
    // The door light under the door slot is not part of this build yet.
}

Slot* LevelBoard::GetSlot(NodeIndex index) const {
    auto it = BoardMap.find(index);
    return it == BoardMap.end() ? nullptr : it->second;
}

// The list comes from the pool and is emptied before use; the caller owns it and gives it back
// with Recycle, as FillGoblin does.
std::unique_ptr<std::vector<NodeIndex>> LevelBoard::GetEmptySlots() const {
    auto list = Extend::Pool::ObjectPoolWithAction::Spawn<std::vector<NodeIndex>>();
    list->clear();
    for (Slot* slot : BoardList)
        if (slot->IsEmpty()) list->push_back(slot->Index);
    // A fixed cell order makes FillGoblin draw its random colours in the same order for the same
    // board.
    std::sort(list->begin(), list->end());
    return list;
}

// Moves each goblin to the lowest-numbered empty row of its column below its own row number. Cells
// are freed as it goes, so order matters: with goblins in rows 1 and 3, handling row 1 first sends
// it to 0 and lets the other take row 1. Occupied cells in between do not stop a goblin.
void LevelBoard::FallGoblin() {
    if (GoblinList.empty()) return;
    // Stable, so goblins that compare equal (none has a slot) keep their order.
    std::stable_sort(GoblinList.begin(), GoblinList.end(), [](StuffingBase* a, StuffingBase* b) {
        return static_cast<Goblin*>(a)->CompareTo(static_cast<Goblin*>(b)) < 0;
    });
    const std::vector<StuffingBase*> order = GoblinList;  // a fall may not change the list, but be safe
    for (StuffingBase* unit : order) {
        auto* goblin = static_cast<Goblin*>(unit);
        Slot* own = goblin->Slot;
        if (!own || goblin->IsReleased) continue;  // no cell to read the column from
        Slot* target = nullptr;
        for (int row = 0; row < own->Index.x; ++row) {
            Slot* s = GetSlot({row, own->Index.y});
            if (s && s->IsEmpty()) {
                target = s;
                break;
            }
        }
        if (!target) continue;
        // The old slot lets go before the new one takes the goblin. FallToSlot has no target
        // argument, so the goblin must already be in its new slot when it is called.
        own->Pop();
        target->Push(goblin);
        goblin->FallToSlot();
    }
}

// Fills every empty cell it can. A cell listed in goblinTiles gets the colour given there and
// draws no random number; the others draw from the level's available colours. A cell that cannot
// be filled is logged and skipped, and the rest go on.
void LevelBoard::FillGoblin(GameRandom& random, const GoblinTiles* goblinTiles) {
    if (!BoardRoot) return;
    FillPosition* fill = BoardRoot->FillPositionComp.Get();
    engine::Transform* parent = BoardRoot->StuffingTrans.Get();
    // Start positions are asked for by column only, so the row count kept by fill is reset once
    // per filling, before the first goblin.
    if (fill) fill->ResetRowIndex();
    std::unique_ptr<std::vector<NodeIndex>> cells = GetEmptySlots();
    for (NodeIndex cell : *cells) {
        EUnitColor color = EUnitColor::None;
        const TileData* tile = nullptr;
        if (goblinTiles) {
            auto it = goblinTiles->find(cell);
            if (it != goblinTiles->end()) tile = &it->second;
        }
        if (tile) {
            color = static_cast<EUnitColor>(static_cast<int32_t>(tile->Color));
        } else {
            const std::vector<EUnitColor>& colors = LvCtrl->AvailableColors;
            if (colors.empty()) {
                MDebug::LogError("FillGoblin: no colours for random goblins, cell " + cell.ToString() + " stays empty");
                continue;
            }
            color = colors[static_cast<size_t>(random.Next(0, static_cast<int32_t>(colors.size())))];
        }
        Goblin* goblin = LevelPool::GetGoblin(color, parent ? parent->GetGameObject() : nullptr, LvCtrl);
        if (!goblin) {
            MDebug::LogError("FillGoblin: no goblin of colour " + std::string(UnitColorName(color)) + ", cell " + cell.ToString() +
                             " stays empty");
            continue;
        }
        // The start position is set before the goblin is pushed and told to fall, so the fall
        // begins there.
        if (fill) goblin->SetPosition(fill->GetFillPos(cell.y));
        GetSlot(cell)->Push(goblin);
        goblin->FallToSlot();
    }
    Extend::Pool::ObjectPoolWithAction::Recycle(std::move(cells));
}

// An empty name leaves that layer out. Each object is made for this level only, and ReleaseBg
// later clears its lights and gives it back.
void LevelBoard::SetBoardBg(const std::string& bgName, const std::string& fgName) {
    engine::GameObject* parent = BoardRoot && BoardRoot->BGTrans ? BoardRoot->BGTrans->GetGameObject() : nullptr;
    auto make = [&](const std::string& name, engine::Ref<engine::GameObject>& into) {
        if (name.empty()) return;
        into = LevelPool::Instance(ABSourcePath::GetLevelPrefabPath(name), parent, EAllocType::Temp);
        if (engine::GameObject* o = into.Get())
            if (auto* lights = o->GetComponentInChildren<SceneLightHandler>(true)) lights->Init(LvCtrl);
    };
    make(bgName, _bgObj);
    make(fgName, _fgObj);
}

// The type is stored before anything can fail, so OpenDoor goes by what was asked for even when
// the boss or door could not be made. A Boss door uses stuffingId and ignores doorName; the other
// types work the opposite way.
void LevelBoard::SetDoor(EDoorType type, const std::string& doorName, uint32_t stuffingId) {
    _doorType = type;
    _doorName = doorName;
    _doorBossId = stuffingId;
    Slot* doorSlot = GetSlot(Const::DOOR_INDEX);
    engine::GameObject* doorObj = ObjectOf(doorSlot);
    if (!doorSlot) return;
    if (type == EDoorType::Boss) {
        Boss* boss = BossFactory::CreateBoss(stuffingId, doorObj, LvCtrl);
        if (!boss) return;  // the factory logged why; the door cell stays empty (goblins fill it)
        doorSlot->Push(boss);
        boss->SetPosition({0, 0, 0});
        boss->PlayAppear();
        return;
    }
    engine::GameObject* obj = LevelPool::Instance(ABSourcePath::GetLevelPrefabPath(doorName), doorObj, EAllocType::Temp);
    if (!obj) {
        MDebug::LogError("SetDoor: door template \"" + doorName + "\" could not be instanced; the door cell stays empty");
        return;
    }
    Door->Init(obj, LvCtrl);
    // The slot gets a plain pointer; the board stays the owner of Door.
    doorSlot->Push(Door.get());
    Door->SetPosition({0, 0, 0});
}

// A boss door does not open this way: no light is shown and no listener is called.
void LevelBoard::OpenDoor() {
    if (_doorType == EDoorType::Boss) return;
    if (!Door->IsReleased) Door->Open();
    ShowDoorLight(true);
    // Calling from a copy lets a listener add or remove listeners without upsetting the loop.
    const auto listeners = OnDoorOpen;
    for (const auto& listener : listeners)
        if (listener) listener();
}

// Does not make the light, unlike Light().
const DoorLight* LevelBoard::DoorLightIfMade() const { return _doorLight.Get(); }

// Makes the light at its first use and then returns the same one while it exists. If the template
// cannot be instanced the result is null and the next call tries again, so callers check for null.
DoorLight* LevelBoard::Light() {
    if (DoorLight* light = _doorLight.Get()) return light;
    Slot* doorSlot = GetSlot(Const::DOOR_INDEX);
    engine::GameObject* parent = doorSlot ? doorSlot->GetGameObject() : nullptr;
    engine::GameObject* obj = LevelPool::Instance(ABSourcePath::GetLevelPrefabPath(kDoorLight), parent, EAllocType::Persistent);
    if (!obj) return nullptr;
    DoorLight* light = obj->GetComponent<DoorLight>();
    if (!light) light = obj->AddComponent<DoorLight>();
    // A new light starts closed whatever state its template has.
    light->Close();
    _doorLight = light;
    return light;
}

void LevelBoard::ShowDoorLight(bool isOpen) {
    DoorLight* light = Light();
    if (!light) return;
    // Without level data the light is shown with no offset.
    if (isOpen) light->OnDoorOpen(LvCtrl && LvCtrl->LevelData ? LvCtrl->LevelData->DoorCenterOffset : engine::Vector3{});
    else light->OnDoorBroken();
}

// OpenDoor does nothing for a boss door, so this can be the call that first makes the light.
void LevelBoard::DoorBossDie() {
    if (DoorLight* light = Light()) light->OnBossDie(LvCtrl && LvCtrl->LevelData ? LvCtrl->LevelData->DoorCenterOffset : engine::Vector3{});
}

void LevelBoard::BrokenDoor() {
    if (DoorLight* light = Light()) light->OnDoorBroken();
}

// Types without a list of their own, Player and Door among them, give nullptr.
std::vector<StuffingBase*>* LevelBoard::ListOf(ESlotType type) {
    switch (type) {
        case ESlotType::Goblin: return &GoblinList;
        case ESlotType::Boss: return &BossList;
        case ESlotType::Source: return &SourceList;
        case ESlotType::Trap: return &TrapList;
        case ESlotType::Block: return &BlockList;
        case ESlotType::Chest: return &ChestList;
        default: return nullptr;
    }
}

// The hero is passed over silently because it has no list. A piece already listed is refused, so
// one unregister call is enough to remove it.
void LevelBoard::RegisterStuffing(StuffingBase* unit, ESlotType type) {
    if (!unit || type == ESlotType::Player) return;
    std::vector<StuffingBase*>* list = ListOf(type);
    if (!list) {
        MDebug::LogError(std::string("RegisterStuffing Type Error :") + SlotTypeName(type));
        return;
    }
    if (std::find(list->begin(), list->end(), unit) != list->end()) {
        MDebug::LogError(std::string("棋盘上已经存在该事物: ") + SlotTypeName(type) + " " + std::to_string(unit->GetHashCode()));
        return;
    }
    list->push_back(unit);
}

void LevelBoard::UnregisterStuffing(StuffingBase* unit, ESlotType type) {
    if (!unit || type == ESlotType::Player) return;
    std::vector<StuffingBase*>* list = ListOf(type);
    if (!list) {
        MDebug::LogError(std::string("UnregisterStuffing Type Error :") + SlotTypeName(type));
        return;
    }
    auto it = std::find(list->begin(), list->end(), unit);
    if (it == list->end()) {
        MDebug::LogError(std::string("棋盘上不存在该事物: ") + SlotTypeName(type));
        return;
    }
    // Erasing keeps the order of the remaining pieces.
    list->erase(it);
}

// A null or repeated decorator is ignored without a message, unlike a repeated piece.
void LevelBoard::RegisterDecorator(SlotDecorator* decorator) {
    if (decorator && std::find(DecoratorList.begin(), DecoratorList.end(), decorator) == DecoratorList.end())
        DecoratorList.push_back(decorator);
}

void LevelBoard::UnregisterDecorator(SlotDecorator* decorator) {
    auto it = std::find(DecoratorList.begin(), DecoratorList.end(), decorator);
    if (it != DecoratorList.end()) DecoratorList.erase(it);
}

// The lights are cleared while the object is still held, before it goes back to the pool. The
// reference is emptied in any case.
void LevelBoard::ReleaseBg(engine::Ref<engine::GameObject>& obj) {
    if (engine::GameObject* o = obj.Get()) {
        if (auto* lights = o->GetComponentInChildren<SceneLightHandler>(true)) lights->Clear();
        LevelPool::ReleaseObject(o, false);
    }
    obj.Reset();
}

// Drops are cancelled first, since they refer to slots and pieces that are cleared below. Slots,
// pieces, decorators and scenery follow, and the door comes near the end.
void LevelBoard::Clear() {
    if (LvCtrl && LvCtrl->SourceDrop) LvCtrl->SourceDrop->CancelDrops();
    for (size_t i = BoardList.size(); i-- > 0;)
        if (BoardList[i]->SlotType != ESlotType::Door) BoardList[i]->Clear();
    auto releaseAll = [](std::vector<StuffingBase*>& list) {
        for (size_t i = list.size(); i-- > 0;) {
            // A release may take several pieces off the list. If the one at index 4 of 5 removes
            // three, the size is 2, so 3 and 2 are skipped and the loop goes on at 1.
            if (i >= list.size()) continue;
            StuffingBase* unit = list[i];
            unit->Release();
            // A piece whose release did not unregister it must not stay listed.
            if (i < list.size() && list[i] == unit) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    };
    releaseAll(GoblinList);
    releaseAll(SourceList);
    releaseAll(BlockList);
    releaseAll(TrapList);
    releaseAll(BossList);
    // The same backward walk as for the pieces, because releasing a decorator may unregister it or
    // others.
    for (size_t i = DecoratorList.size(); i-- > 0;) {
        if (i >= DecoratorList.size()) continue;
        SlotDecorator* decorator = DecoratorList[i];
        decorator->Release();
        if (i < DecoratorList.size() && DecoratorList[i] == decorator) DecoratorList.erase(DecoratorList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    releaseAll(ChestList);
    // Ownership moves to the retired list instead of ending here, so a pointer still in use stays
    // valid until FlushRetired.
    for (auto& d : _decorators) _retiredDecorators.push_back(std::move(d));
    _decorators.clear();
    ReleaseBg(_bgObj);
    ReleaseBg(_fgObj);
    // Drops whatever was added to a list while the releases above were running.
    ChestList.clear();
    DecoratorList.clear();
    BlockList.clear();
    BossList.clear();
    SourceList.clear();
    GoblinList.clear();
    TrapList.clear();
    PlantRootRecord.Clear();
    // The slot lets go of the door before the door is released, so it does not keep a released
    // piece.
    if (Slot* door = GetSlot(Const::DOOR_INDEX)) door->Pop();
    Door->Release();
    if (AngerGoblinHandler* anger = AngerGoblinHandler::Instance()) anger->Clear();
    // Reads the reference directly, because Light() would make a light just to close it.
    if (DoorLight* light = _doorLight.Get()) light->Close();
}

// Hands ownership to the caller, so the piece is destroyed with the returned pointer unless it is
// kept. A piece not held in _pieces gives nullptr and nothing changes.
std::unique_ptr<StuffingBase> LevelBoard::Disown(StuffingBase* piece) {
    auto it = _pieces.find(piece);
    if (it == _pieces.end()) return nullptr;
    std::unique_ptr<StuffingBase> p = std::move(it->second);
    _pieces.erase(it);
    return p;
}

// Puts off the destruction, so a piece can be retired from within its own call. A second call for
// the same piece finds nothing to move.
void LevelBoard::Retire(StuffingBase* piece) {
    if (std::unique_ptr<StuffingBase> p = Disown(piece)) _retired.push_back(std::move(p));
}

// Destroys what was parked. Call it only when no retired piece or decorator is still running or
// referred to.
void LevelBoard::FlushRetired() {
    _retired.clear();
    _retiredDecorators.clear();
}

// Takes ownership only; the decorator enters DecoratorList through RegisterDecorator. Null is
// passed back and not stored.
SlotDecorator* LevelBoard::AdoptDecorator(std::unique_ptr<SlotDecorator> decorator) {
    SlotDecorator* raw = decorator.get();
    if (raw) _decorators.push_back(std::move(decorator));
    return raw;
}

}  // namespace GameLogic
