#pragma once
// One vine root: the fixed cell a vine grows from, one segment per owner turn, up to `_maxCount`
// segments. Owned by the vine's owner (the plant boss has four, the vine elite one).
//
// Growth (GrowLeaf): a root that just lost a segment skips one growth; an empty root cell (or one
// holding a goblin, which the new segment kills) gets the first segment; otherwise the tip grows
// into a neighbour (one row down, one row up, one column left, one column right) that an elite
// could move into and that is not another vine's root; a protect list picks the first listed
// neighbour in that order, else the level's seeded generator picks one.
#include <optional>
#include <vector>

#include "board/BoardEnums.h"
#include "board/NodeIndex.h"
#include "engine/core/Ref.h"

namespace GameLogic {

class IPlantOwner;
class LevelBoard;
class LevelControl;
class PlantTentacle;
class Slot;

class PlantPoint {
public:
    static constexpr const char* kTentacleTemplate = "Tentacle";

    // Records the root cell in the board's plant roots and looks up its slot.
    PlantPoint(IPlantOwner* owner, NodeIndex index, int leafHp, LevelControl* lvCtrl, EDirection direction, int maxCount,
               std::optional<std::vector<NodeIndex>> protectList);
    ~PlantPoint();
    PlantPoint(const PlantPoint&) = delete;
    PlantPoint& operator=(const PlantPoint&) = delete;

    PlantTentacle* RootTentacle = nullptr;
    PlantTentacle* Leaf = nullptr;
    GameLogic::Slot* Slot = nullptr;

    // True when a segment grew.
    bool GrowLeaf();
    // A new segment in `slot` after `prev` (none: the first); none when its object cannot be made.
    PlantTentacle* CreateTentacle(GameLogic::Slot* slot, PlantTentacle* prev);
    // Where the segment after the one in `prevSlot` grows; none when no neighbour will do.
    GameLogic::Slot* GetGrowSlot(GameLogic::Slot* prevSlot);
    // The owner's death: the whole vine dies from its first segment.
    void KillVine();
    // The owner leaves the board with its level: the segments go with the board; forget them.
    void Forget();

    bool IsRootFree() const;
    int TentacleCount() const;
    bool IsFull() const;
    void SetDefaultSortingOrder(int order) { _defaultSortingOrder = order; }
    int DefaultSortingOrder() const { return _defaultSortingOrder; }
    NodeIndex Index() const { return _index; }
    bool StopGrowOnce() const { return _stopGrowOnce; }
    int MaxCount() const { return _maxCount; }

    // Offered, not called by the game.
    void SetLeaf();
    void OnTentacleBeAttack();
    bool IsIndexValid(NodeIndex index) const;
    bool IsWillImpedePlayerUnit() const { return false; }

private:
    void OnTentacleKilled(PlantTentacle* tentacle);

    std::optional<std::vector<NodeIndex>> _protectList;
    LevelControl* _lvCtrl = nullptr;
    LevelBoard* _board = nullptr;
    NodeIndex _index;
    int _leafHp = 0;
    EDirection _direction = EDirection::None;
    int _maxCount = -1;
    IPlantOwner* _owner = nullptr;
    bool _stopGrowOnce = false;
    int _defaultSortingOrder = -10;
    engine::Lifetime _life;  // the segments' kill reports reach this root only while it lives
};

}  // namespace GameLogic
