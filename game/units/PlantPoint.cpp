/*
 * Grows and tracks one vine, a chain of segments linked by Next from RootTentacle to the tip,
 * Leaf. GrowLeaf adds at most one segment per call, choosing the cell with GetGrowSlot and
 * building it in CreateTentacle. A killed segment calls back into OnTentacleKilled, which finds
 * the tip again and makes the next growth fail once. The owner hears of both births and deaths,
 * and the board's PlantRootRecord keeps vines off each other's root cells.
 */
#include "units/PlantPoint.h"

#include <algorithm>

#include "board/BoardRoot.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/core/Transform.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"
#include "units/Boss.h"
#include "units/IPlantOwner.h"
#include "units/PlantTentacle.h"
#include "units/PlayerUnit.h"

namespace GameLogic {

// A null owner or a piece that is no Boss fails the cast and counts nothing. A hit on the hero
// raises both counters.
void CountEnemyHit(StuffingBase* owner, const StuffingBase* target) {
    auto* boss = dynamic_cast<Boss*>(owner);
    EnemyRecord* record = boss ? boss->Record() : nullptr;
    if (!record || !target) return;
    ++record->hits;
    if (target->StuffingType == ESlotType::Player) ++record->heroHits;
}

PlantPoint::PlantPoint(IPlantOwner* owner, NodeIndex index, int leafHp, LevelControl* lvCtrl, EDirection direction, int maxCount,
                       std::optional<std::vector<NodeIndex>> protectList)
    : _protectList(std::move(protectList)),
      _lvCtrl(lvCtrl),
      _board(lvCtrl ? lvCtrl->LevelBoard.get() : nullptr),
      _index(index),
      _leafHp(leafHp),
      _direction(direction),
      _maxCount(maxCount),
      _owner(owner) {
    if (_board) {
        // Recorded even if the cell has no slot or the vine never sprouts.
        _board->PlantRootRecord.Add(index);
        Slot = _board->GetSlot(index);
    }
}

PlantPoint::~PlantPoint() = default;

bool PlantPoint::IsRootFree() const {
    return Slot && (Slot->SlotType == ESlotType::Empty || Slot->SlotType == ESlotType::Goblin) && !Slot->Effect.IsRejectMonster;
}

// Segment indices count from 0, so a tip with index 3 means four segments.
int PlantPoint::TentacleCount() const { return Leaf ? Leaf->Index + 1 : 0; }

bool PlantPoint::IsFull() const { return Leaf && Leaf->Index + 1 == _maxCount; }

bool PlantPoint::GrowLeaf() {
    // A lost segment costs the vine one growth: this call uses up the mark and the next may grow
    // again.
    if (_stopGrowOnce) {
        _stopGrowOnce = false;
        return false;
    }
    // Without a vine, the first segment can sprout only on the root cell, when that is empty or
    // holds a goblin.
    if (!RootTentacle) {
        if (!Slot || !(Slot->SlotType == ESlotType::Empty || Slot->SlotType == ESlotType::Goblin)) return false;
        PlantTentacle* first = CreateTentacle(Slot, nullptr);
        if (!first) return false;
        RootTentacle = Leaf = first;
        return true;
    }
    int count = 0;
    for (PlantTentacle* t = RootTentacle; t; t = t->Next) ++count;
    if (count >= _maxCount || !Leaf) return false;
    GameLogic::Slot* next = GetGrowSlot(Leaf->Slot);
    if (!next) return false;
    PlantTentacle* grown = CreateTentacle(next, Leaf);
    if (!grown) return false;
    Leaf = grown;
    return true;
}

// Looks at the four orthogonal neighbours of the tip. A cell on the protect list wins over the
// others; without one the level's generator picks. Null means the vine is boxed in.
GameLogic::Slot* PlantPoint::GetGrowSlot(GameLogic::Slot* prevSlot) {
    if (!prevSlot || !_board) return nullptr;
    const NodeIndex at = prevSlot->Index;
    std::vector<GameLogic::Slot*> candidates;
    for (const NodeIndex step : {NodeIndex{-1, 0}, NodeIndex{1, 0}, NodeIndex{0, -1}, NodeIndex{0, 1}}) {
        const NodeIndex cell = at + step;
        if (!CommonFunction::IsNodeIndexValid(cell)) continue;
        GameLogic::Slot* slot = _board->GetSlot(cell);
        if (!slot || !slot->CanEliteMoveIn()) continue;
        // Another vine's root cell is kept clear for it; the vine's own root is not barred by this
        // test.
        if (cell != _index && _board->PlantRootRecord.Contains(cell)) continue;
        candidates.push_back(slot);
    }
    if (candidates.empty()) return nullptr;
    // The first match in step order is taken, without drawing from the generator.
    if (_protectList)
        for (GameLogic::Slot* slot : candidates)
            if (std::find(_protectList->begin(), _protectList->end(), slot->Index) != _protectList->end()) return slot;
    if (!_lvCtrl || !_lvCtrl->Random) return candidates.front();
    // The upper bound is exclusive: three candidates draw 0, 1 or 2.
    return candidates[_lvCtrl->Random->Next(0, static_cast<int32_t>(candidates.size()))];
}

PlantTentacle* PlantPoint::CreateTentacle(GameLogic::Slot* slot, PlantTentacle* prev) {
    if (!slot || !_board) return nullptr;
    // The goblin has to go before the segment is pushed into its slot. For the first segment prev
    // is null, so the kill has no killer.
    if (slot->SlotType == ESlotType::Goblin && slot->Stuffing) {
        LevelPool::ShowHitEff(slot->Position, {0, 0});
        slot->Stuffing->BeKill(prev);
    }
    engine::GameObject* parent = _board->BoardRoot && _board->BoardRoot->StuffingTrans ? _board->BoardRoot->StuffingTrans->GetGameObject() : nullptr;
    engine::GameObject* obj = LevelPool::Instance(ABSourcePath::GetMonsterPath(kTentacleTemplate), parent, EAllocType::Temp);
    if (!obj) {
        MDebug::LogError(std::string("PlantPoint: template \"") + kTentacleTemplate + "\" could not be instanced; the vine at " +
                         _index.ToString() + " does not grow");
        return nullptr;
    }
    EDirection dir = _direction;
    // Later segments point along their step, with x as the vertical axis: from (2,3) to (3,3) is
    // Up, to (2,4) is Right. The first keeps the vine's set direction.
    if (prev && prev->Slot) {
        const NodeIndex from = prev->Slot->Index, to = slot->Index;
        if (to.x > from.x) dir = EDirection::Up;
        else if (to.x < from.x) dir = EDirection::Down;
        else if (to.y > from.y) dir = EDirection::Right;
        else dir = EDirection::Left;
    }
    // The board owns the segment; the vine and its links hold plain pointers.
    PlantTentacle* tentacle = _board->Adopt(std::make_unique<PlantTentacle>());
    tentacle->Init(obj, _lvCtrl, _leafHp, prev, dir, _owner, _defaultSortingOrder);
    slot->Push(tentacle);
    tentacle->SetPosition(slot->Position);
    if (prev) prev->SetNext(tentacle);
    tentacle->Next = nullptr;
    tentacle->SetAnim(EDirection::None, true);
    const engine::LifetimeRef life = _life.Life();
    // The segment may outlive the vine's interest in it: once Forget has ended this life, its
    // death no longer reaches the vine.
    tentacle->OnKilled = [this, life](PlantTentacle* t) {
        if (life.Alive()) OnTentacleKilled(t);
    };
    if (_owner) _owner->OnChildCreated(tentacle);
    return tentacle;
}

// Expects the dead segment to be unlinked from its predecessor already, as the walk along Next
// would otherwise end on it. Losing the root empties the whole vine.
void PlantPoint::OnTentacleKilled(PlantTentacle* tentacle) {
    _stopGrowOnce = true;
    if (tentacle == RootTentacle) {
        RootTentacle = Leaf = nullptr;
    } else {
        Leaf = RootTentacle;
        while (Leaf && Leaf->Next) Leaf = Leaf->Next;
    }
    // Told last, so an owner asking for TentacleCount gets the number after the loss.
    if (_owner) _owner->OnChildBeKill(tentacle);
}

void PlantPoint::KillVine() {
    if (PlantTentacle* first = RootTentacle) first->KillSelf();
}

// Lets go of the segments without killing them; ending the life first keeps their later deaths
// from calling back.
void PlantPoint::Forget() {
    _life.Release();
    RootTentacle = Leaf = nullptr;
}

void PlantPoint::SetLeaf() {
    Leaf = RootTentacle;
    while (Leaf && Leaf->Next) Leaf = Leaf->Next;
}

void PlantPoint::OnTentacleBeAttack() {
    if (_owner) _owner->UpdateHP();
}

// Refuses the root cells of other vines only; without a board every cell passes.
bool PlantPoint::IsIndexValid(NodeIndex index) const { return !_board || index == _index || !_board->PlantRootRecord.Contains(index); }

}  // namespace GameLogic
