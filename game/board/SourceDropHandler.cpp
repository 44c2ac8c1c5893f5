/*
 * Runs the material drops of a level from throw to haul. A drop becomes a record, then a piece
 * owned by the board, then a flight that Update ticks and recycles once complete. Pick-ups credit
 * the haul at once and queue a picker, and CollectSource starts the queue, which Update then
 * advances one picker at a time. Objects that may still be running code are parked in the
 * cancelled lists and let go at the start of the next Update.
 */
#include "board/SourceDropHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Config/CurveConfig.h"
#include "Config/SourceData.h"
#include "board/GoalPicker.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/BoardRoot.h"
#include "board/Slot.h"
#include "board/SourceDropper.h"
#include "board/SourcePicker.h"
#include "board/StepDiamondManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/pools/ObjectPool.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"
#include "units/DiamondUnit.h"

namespace GameLogic {

using Extend::Pool::ObjectPool;

SourceDropHandler::SourceDropHandler() = default;

SourceDropHandler::~SourceDropHandler() {
    for (auto& d : _droppers) d->Reset();
}

const CurveData& SourceDropHandler::Curve() const {
    if (Curves) return *Curves;
    if (const CurveConfig* config = CurveConfig::Instance()) return *config;
    // Static because a flight keeps a pointer to whatever this method returns.
    static const CurveData defaults{};
    return defaults;
}

float SourceDropHandler::DropHeight() {
    const float height = Curve().DropHeight;
    // A height of 0 would break the flight timing: a throw from y 2 to y 0 would peak at 2,
    // leaving a rise of 0 that SourceDropper divides by.
    if (height > 0) return height;
    if (!_warnedDropHeight) {
        _warnedDropHeight = true;
        MDebug::LogWarning("DropHeight " + std::to_string(height) + " is not above 0; drops arc " + std::to_string(SourceDropper::kMinDropHeight) + " above their higher end");
    }
    return SourceDropper::kMinDropHeight;
}

void SourceDropHandler::OnLevelStart(LevelControl* lvCtrl) {
    LvCtrl = lvCtrl;
    _warnedDropHeight = false;
    PickSourceList.clear();  // the records go back to the pool as they are let go
}

void SourceDropHandler::Recycle(std::unique_ptr<SourceDropper> dropper) {
    dropper->Reset();
    ObjectPool::Recycle(std::move(dropper));
}

void SourceDropHandler::Update(float deltaTime) {
    // Parked objects go first, before any flight of this tick runs and can park more.
    for (auto& d : _cancelledDroppers) Recycle(std::move(d));
    _cancelledDroppers.clear();
    _cancelledPickers.clear();
    // A landing may throw new pieces (appended) or cancel everything (the list empties).
    for (size_t i = _droppers.size(); i-- > 0;) {
        // Going from the back, an erase does not shift the flights still to visit, and pieces
        // appended behind the index wait for the next tick.
        if (i >= _droppers.size()) continue;
        SourceDropper* d = _droppers[i].get();
        d->Update(deltaTime);
        // If the update cancelled everything, `d` now sits in the parked list. Comparing the
        // pointer keeps such a flight from being recycled here and again at the next tick.
        if (i < _droppers.size() && _droppers[i].get() == d && d->IsComplete) {
            std::unique_ptr<SourceDropper> done = std::move(_droppers[i]);
            _droppers.erase(_droppers.begin() + static_cast<std::ptrdiff_t>(i));
            Recycle(std::move(done));
        }
    }
    // The finished picker leaves the queue before CollectSource starts the new front one; on an
    // empty queue that call ends the collecting.
    if (_startCollect && !_pickers.empty() && _pickers.front()->IsComplete) {
        _cancelledPickers.push_back(std::move(_pickers.front()));  // freed at the next tick
        _pickers.erase(_pickers.begin());
        CollectSource();
    }
}

SourceUnitBase* SourceDropHandler::MakePiece(const std::string& prefab, SourceInfoPtr record) {
    LevelBoard* board = LvCtrl ? LvCtrl->LevelBoard.get() : nullptr;
    if (!board || !record) return nullptr;
    engine::GameObject* parent = board->BoardRoot && board->BoardRoot->StuffingTrans ? board->BoardRoot->StuffingTrans->GetGameObject() : nullptr;
    engine::GameObject* obj = prefab.empty() ? nullptr : LevelPool::Instance(ABSourcePath::GetLevelPrefabPath(prefab), parent, EAllocType::Persistent);
    if (!obj) {
        // Nothing is lost: the amount goes straight into the haul.
        MDebug::LogError("掉落物体无法创建：\"" + prefab + "\" (" + std::to_string(record->ID) + ")");
        AddSource(*record);
        return nullptr;
    }
    // The board takes ownership, so callers get a plain pointer they must not free.
    DiamondUnit* piece = board->Adopt(ObjectPool::Spawn<DiamondUnit>());
    piece->Init(obj, LvCtrl, std::move(record));
    return piece;
}

void SourceDropHandler::DropSource(Slot* fromSlot, uint32_t id, int num) {
    if (!fromSlot) return;
    SourceInfoPtr record = SourceInfo::New(id, num);
    // Read before the record moves into MakePiece. A material without a row gives an empty prefab
    // name, for which MakePiece credits the haul instead of throwing a piece.
    const Config::SourceData* row = record->GetData();
    if (SourceUnitBase* piece = MakePiece(row ? row->SceneObj : std::string(), std::move(record))) DropSource(fromSlot, piece);
}

void SourceDropHandler::DropSource(Slot* fromSlot, SourceUnitBase* source) {
    if (!source || !fromSlot) return;
    std::unique_ptr<SourceDropper> dropper = ObjectPool::Spawn<SourceDropper>();
    SourceDropper* d = dropper.get();
    // Listed before Drop runs, so a throw that ends at once is still found complete and recycled
    // by the next Update.
    _droppers.push_back(std::move(dropper));
    d->Drop(LvCtrl, this, source, fromSlot);
}

void SourceDropHandler::SourceEscape(DiamondUnit* unit) {
    LevelBoard* board = LvCtrl ? LvCtrl->LevelBoard.get() : nullptr;
    if (!unit || !board || !unit->Trans) return;
    // The piece has just left its cell: the cell is the one under it.
    const engine::Vector3 at = unit->Trans->LocalPosition();
    Slot* nearest = nullptr;
    // Squared distances are enough for comparing: for a piece at (1.5, 2), the cell at (1, 2)
    // scores 0.25 and beats the one at (3, 2) with 2.25. With no cells the result stays null and
    // DropSource ignores it.
    float best = std::numeric_limits<float>::max();
    for (Slot* slot : board->BoardList) {
        const float dx = slot->Position.x - at.x, dy = slot->Position.y - at.y;
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = slot;
        }
    }
    DropSource(nearest, unit);
}

void SourceDropHandler::DropStepDiamond(Slot* fromSlot, const std::string& prefab, int diamondCount) {
    if (!fromSlot || prefab.empty()) return;
    if (SourceUnitBase* piece = MakePiece(prefab, SourceInfo::New(SourceUnitBase::kDiamondId, diamondCount))) DropSource(fromSlot, piece);
}

void SourceDropHandler::CheckDropStepDiamond(Slot* fromSlot) {
    const StepDiamondInfo tier = StepDiamondManager::Instance().GetCurStepDiamondInfo();
    // A tier with a null or empty prefab means no diamond is thrown.
    if (tier.Prefab && *tier.Prefab) DropStepDiamond(fromSlot, tier.Prefab, tier.DiamondCount);
}

std::vector<ResDrop> SourceDropHandler::HaulList() const {
    std::vector<ResDrop> out;
    out.reserve(PickSourceList.size());
    for (const SourceInfoPtr& entry : PickSourceList)
        if (entry) out.push_back({entry->ID, entry->Num});
    return out;
}

void SourceDropHandler::PickupSource(DiamondUnit* unit) {
    if (!unit || !unit->Info || unit->IsReleased) return;
    // Credited before the picker exists, so a Cancel during the pick-up display loses no material.
    AddSource(*unit->Info);
    auto picker = std::make_unique<SourcePicker>();
    picker->Pick(this, unit);
    _pickers.push_back(std::move(picker));
    IsPickupSource = true;
}

void SourceDropHandler::PickupGoal(EGoalCompleteSign goal, engine::Vector3 worldPosition) {
    auto picker = std::make_unique<GoalPicker>();
    picker->Pick(this, goal, worldPosition);
    _pickers.push_back(std::move(picker));
    IsPickupSource = true;
}

void SourceDropHandler::CollectSource() {
    // Cleared on every call, including those Update makes between pickers; a later pick-up sets it
    // again.
    IsPickupSource = false;
    _startCollect = true;
    if (_pickers.empty()) {
        _startCollect = false;
        return;
    }
    _pickers.front()->Collect();
}

void SourceDropHandler::Cancel() {
    // Parked, not freed: Cancel may come from inside a flight's landing or a picker's callback.
    std::vector<std::unique_ptr<SourceDropper>> droppers = std::move(_droppers);
    std::vector<std::unique_ptr<PickerBase>> pickers = std::move(_pickers);
    _droppers.clear();
    _pickers.clear();
    _startCollect = false;
    IsPickupSource = false;
    for (auto& d : droppers) {
        d->Cancel();
        _cancelledDroppers.push_back(std::move(d));
    }
    for (auto& p : pickers) {
        p->Cancel();
        _cancelledPickers.push_back(std::move(p));
    }
}

void SourceDropHandler::AddSource(const SourceInfo& record) {
    if (record.Num <= 0) return;
    // Merging keeps the first-pick order: with 2 of id 5 and 1 of id 7 held, adding 3 of id 5
    // gives 5 and 1 in the same places, while a new id goes to the end.
    for (const SourceInfoPtr& entry : PickSourceList)
        if (entry->ID == record.ID) {
            entry->Num += record.Num;
            return;
        }
    // A copy, so later merges do not change the amount in the piece's own record.
    PickSourceList.push_back(record.Copy());
}

std::vector<SourceInfoPtr> SourceDropHandler::HaulCopy() const {
    std::vector<SourceInfoPtr> copy;
    copy.reserve(PickSourceList.size());
    for (const SourceInfoPtr& entry : PickSourceList) copy.push_back(entry->Copy());
    return copy;
}

// The pointers are borrowed and hold only until Update recycles the flight.
std::vector<const SourceDropper*> SourceDropHandler::Droppers() const {
    std::vector<const SourceDropper*> list;
    for (const auto& d : _droppers) list.push_back(d.get());
    return list;
}

}  // namespace GameLogic
