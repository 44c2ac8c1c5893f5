/*
 * Drops a unit from above the board into a slot and hits whatever stands there on landing. A
 * caller can pick the slot with PickLandingSlot, start the fall with DropSource and watch
 * IsComplete; the end of the tween leads to PushSource, which hands the unit to a slot. Cancel
 * stops the fall and releases the unit. The unit is held as a plain pointer, so its lifetime
 * reference is tested before later use.
 */
#include "board/BossDropper.h"

#include <cmath>

#include "Config/CurveConfig.h"
#include "board/BoardRoot.h"
#include "board/FillPosition.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "units/StuffingBase.h"
#include "units/UnitSound.h"

namespace GameLogic {

namespace {
constexpr float kFallUnitsPerSecond = 25.0f;
}

Slot* BossDropper::PickLandingSlot(LevelControl* lvCtrl) {
    if (!lvCtrl || !lvCtrl->LevelBoard || !lvCtrl->Random) return nullptr;
    std::vector<Slot*> cells;
    for (Slot* slot : lvCtrl->LevelBoard->BoardList)
        if (slot && slot->CanEliteMoveIn()) cells.push_back(slot);
    // With no cell to choose from, the level's random sequence is left untouched.
    if (cells.empty()) return nullptr;
    return cells[static_cast<size_t>(lvCtrl->Random->Next(0, static_cast<int32_t>(cells.size())))];
}

void BossDropper::DropSource(LevelControl* lvCtrl, StuffingBase* unit, Slot* slot) {
    IsComplete = false;
    _lvCtrl = lvCtrl;
    _source = unit;
    _sourceLife = unit ? unit->Life() : engine::LifetimeRef{};
    engine::Transform* t = unit ? unit->Trans.Get() : nullptr;
    // Nothing can fall without both, so the drop counts as finished at once and a caller waiting
    // for it is not held up.
    if (!unit || !slot) {
        IsComplete = true;
        return;
    }
    unit->ToHigherOrder(true);
    // Without spawn points the unit starts on the slot itself, which makes the distance and the
    // duration 0.
    engine::Vector3 start = slot->Position;
    if (lvCtrl && lvCtrl->LevelBoard && lvCtrl->LevelBoard->BoardRoot)
        if (FillPosition* fill = lvCtrl->LevelBoard->BoardRoot->FillPositionComp.Get()) start = fill->GetPosOutsideUp(slot->Index);
    unit->SetPosition(start);
    if (!t) {
        PushSource(slot);
        return;
    }
    // The speed is constant, so the time follows the height: from y 10 down to -2.5 is 12.5 units,
    // or 0.5 seconds.
    const float duration = std::fabs(slot->Position.y - start.y) / kFallUnitsPerSecond;
    const engine::LifetimeRef life = _sourceLife;
    _tweener = engine::Tween::LocalMove(*t, slot->Position, duration);
    // A curve with fewer than two keys describes no movement, so the tween then keeps its default
    // easing.
    if (CurveConfig* curves = CurveConfig::Instance(); curves && curves->BossFallCurve.Length() > 1) _tweener.SetEase(curves->BossFallCurve);
    _tweener.SetLink(life).OnComplete([this, life, slot] {
        if (!life.Alive() || !_source) return;
        _source->ToHigherOrder(false);
        // The hit comes before the push, so a unit that dies from it can free the cell for the one
        // landing.
        if (!slot->IsEmpty() && slot->Stuffing) {
            LevelPool::ShowHitEff(slot->Position, {0.0f, 0.0f});
            slot->Stuffing->BeAttack(_source, 1);
        }
        PushSource(slot);
    });
}

void BossDropper::PushSource(Slot* slot) {
    if (_source && slot) {
        if (slot->Stuffing) {
            // The goblin below survived its hit (or the cell was taken meanwhile): the unit lands
            // on another free cell if there is one.
            if (Slot* other = PickLandingSlot(_lvCtrl); other && !other->Stuffing) slot = other;
        }
        if (!slot->Stuffing) {
            slot->Push(_source);
            _source->SetPosition(slot->Position);
        }
    }
    // Set whether or not a cell took the unit, so the wait for the drop ends either way.
    IsComplete = true;
}

void BossDropper::Cancel() {
    // The tween is stopped before the unit is released, so it no longer moves an object that has
    // been given back.
    _tweener.Kill(false);
    // The lifetime is tested before IsReleased, because reading that flag through a pointer to a
    // dead unit would be invalid.
    if (_source && _sourceLife.Alive() && !_source->IsReleased) _source->Release();
    _source = nullptr;
    IsComplete = true;
}

// Plays the landing sound first, then leaves the placing and the completion to the base class.
void ChestDropper::PushSource(Slot* slot) {
    PlayUnitSound("chest_down");
    BossDropper::PushSource(slot);
}

}  // namespace GameLogic
