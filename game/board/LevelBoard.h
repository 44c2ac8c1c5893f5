#pragma once
// The board of the running level: 49 slots in 7 rows by 7 columns plus the door slot above the
// middle of the top row, the registry of the units on it by kind, the goblin fall and refill, the
// background and the door, and clearing at the end of a level.
//
// One board per level controller, bound to the scene's board root once for the whole run; each
// level fills it and Clear empties it again (the slots, their cells and the spawn points stay).
//
// The board also keeps the piece objects of the run alive: pieces made for the board are adopted
// here; a released piece that no pool took back is deleted at the start of the next frame
// (FlushRetired), never while one of its own calls may still be running.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/BoardEnums.h"
#include "board/LevelData.h"
#include "board/NodeIndex.h"
#include "board/SlotEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GameRandom;

namespace engine {
class GameObject;
}

namespace GameLogic {

class BoardRoot;
class DoorLight;
class DoorUnit;
class Goblin;
class LevelControl;
class Slot;
class SlotDecorator;
class StuffingBase;

class LevelBoard {
public:
    // A set of cells (the cells taken by plant roots).
    class NodeIndexRecord {
    public:
        // True when the cell was new.
        bool Add(NodeIndex index) { return cells_.insert(index).second; }
        bool Contains(NodeIndex index) const { return cells_.count(index) != 0; }
        void Clear() { cells_.clear(); }

    private:
        std::unordered_set<NodeIndex> cells_;
    };

    using GoblinTiles = std::unordered_map<NodeIndex, TileData>;

    LevelBoard();
    ~LevelBoard();
    LevelBoard(const LevelBoard&) = delete;
    LevelBoard& operator=(const LevelBoard&) = delete;

    engine::Ref<GameLogic::BoardRoot> BoardRoot;
    LevelControl* LvCtrl = nullptr;
    std::unordered_map<NodeIndex, Slot*> BoardMap;
    std::vector<Slot*> BoardList;  // the 49 cells in board order, then the door slot
    std::vector<StuffingBase*> GoblinList, BossList, TrapList, BlockList, SourceList, ChestList;
    std::vector<SlotDecorator*> DecoratorList;
    NodeIndexRecord PlantRootRecord;
    std::unique_ptr<DoorUnit> Door;  // made once, reused by every level
    std::vector<std::function<void()>> OnDoorOpen;

    // Binds the board root's slots (InitBoard). A root without the board component logs an error
    // and leaves the board without slots.
    void Init(LevelControl* lvctrl, engine::GameObject* boardRoot);
    // The slot of one of the 49 cells or of the door cell; none for any other index.
    Slot* GetSlot(NodeIndex index) const;
    // Cells whose slot IsEmpty (door cell included), in NodeIndex order; from the shared list pool,
    // the caller gives it back.
    std::unique_ptr<std::vector<NodeIndex>> GetEmptySlots() const;
    // Goblins drop to the lowest empty cell below them in their column (passing over anything).
    void FallGoblin();
    // Fills every empty cell with a goblin: a fixed tile's colour, else a colour drawn from the
    // controller's colours; each spawn also draws its fall delay.
    void FillGoblin(GameRandom& random, const GoblinTiles* goblinTiles);
    void SetBoardBg(const std::string& bgName, const std::string& fgName);
    void SetDoor(EDoorType type, const std::string& doorName, uint32_t stuffingId);
    void OpenDoor();
    void ShowDoorLight(bool isOpen);
    void DoorBossDie();
    void BrokenDoor();
    static constexpr const char* kDoorLight = "DoorLight";  // the glow's level template
    void RegisterStuffing(StuffingBase* unit, ESlotType type);
    void UnregisterStuffing(StuffingBase* unit, ESlotType type);
    void RegisterDecorator(SlotDecorator* decorator);
    void UnregisterDecorator(SlotDecorator* decorator);
    void Clear();

    EDoorType DoorType() const { return _doorType; }
    engine::GameObject* BgObj() const { return _bgObj.Get(); }
    engine::GameObject* FgObj() const { return _fgObj.Get(); }
    // The door's glow once made (the run report).
    const DoorLight* DoorLightIfMade() const;

    // Ownership of the run's piece objects (see above).
    template <class T>
    T* Adopt(std::unique_ptr<T> piece) {
        T* raw = piece.get();
        if (raw) _pieces.emplace(raw, std::unique_ptr<StuffingBase>(piece.release()));
        return raw;
    }
    // Gives a piece this board keeps back to the caller (a pool); none when the board does not keep it.
    std::unique_ptr<StuffingBase> Disown(StuffingBase* piece);
    template <class T>
    std::unique_ptr<T> DisownAs(T* piece) {
        std::unique_ptr<StuffingBase> p = Disown(piece);
        return std::unique_ptr<T>(static_cast<T*>(p.release()));
    }
    // A released piece: deleted at the next FlushRetired when the board keeps it.
    void Retire(StuffingBase* piece);
    // Deletes the retired pieces; called at the top of the level's frame.
    void FlushRetired();
    size_t KeptPieceCount() const { return _pieces.size(); }
    // Decorators made for this board are kept here until the board is cleared.
    SlotDecorator* AdoptDecorator(std::unique_ptr<SlotDecorator> decorator);

private:
    void InitBoard();
    std::vector<StuffingBase*>* ListOf(ESlotType type);
    // Releases the current background or foreground object.
    void ReleaseBg(engine::Ref<engine::GameObject>& obj);
    // The door's glow, made under the door slot at first use (none without its template).
    DoorLight* Light();

    EDoorType _doorType = EDoorType::Normal;
    std::string _doorName;
    uint32_t _doorBossId = 0;
    engine::Ref<engine::GameObject> _bgObj, _fgObj;
    engine::Ref<DoorLight> _doorLight;
    std::unordered_map<StuffingBase*, std::unique_ptr<StuffingBase>> _pieces;
    std::vector<std::unique_ptr<StuffingBase>> _retired;
    std::vector<std::unique_ptr<SlotDecorator>> _decorators, _retiredDecorators;
};

}  // namespace GameLogic
