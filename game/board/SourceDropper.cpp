/*
 * Moves a thrown piece along an arc frame by frame and decides at each landing what follows. Drop
 * sets up the flight, and DropSource plans one throw with its target, peak, timings and spin.
 * Update follows the arc until LandToSlot either puts the piece into the cell or calls DropSource
 * again from there. Each way out ends in Finish, whose flag tells the handler to take the flight
 * back. The piece can vanish in mid-flight, so its lifetime is checked each frame and after a hit.
 */
#include "board/SourceDropper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Config/Const.h"
#include "Config/CurveData.h"
#include "Config/SourceData.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "board/SourceDropHandler.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/pools/ObjectPool.h"
#include "framework/states/MDebug.h"
#include "units/SourceUnitBase.h"
#include "units/UnitSound.h"

namespace GameLogic {

namespace {

const Config::SourceData* RowOf(const SourceUnitBase* piece) { return piece && piece->Info ? piece->Info->GetData() : nullptr; }

}  // namespace

// The lifetime is asked before `_source` is dereferenced, since the pointer alone cannot tell
// whether the piece still exists.
bool SourceDropper::SourceAlive() const { return _source && _sourceLife.HasOwner() && _sourceLife.Alive() && !_source->IsReleased; }

void SourceDropper::Drop(LevelControl* lvCtrl, SourceDropHandler* handler, SourceUnitBase* source, Slot* fromSlot) {
    _life.Release();
    IsComplete = false;
    _lvCtrl = lvCtrl;
    _handler = handler;
    _source = source;
    _sourceLife = source ? source->Life() : engine::LifetimeRef();
    _itemTrans = source ? source->Trans : engine::Ref<engine::Transform>();
    _fromSlot = fromSlot;
    _curveConfig = handler ? &handler->Curve() : nullptr;
    _hitSourceOnce = false;
    if (!SourceAlive() || !fromSlot || !_curveConfig) {
        Finish();
        return;
    }
    DropSource(fromSlot->Position, fromSlot);
}

void SourceDropper::DropSource(engine::Vector3 start, Slot* leftSlot) {
    engine::Transform* trans = _itemTrans.Get();
    if (const Config::SourceData* row = RowOf(_source)) PlayUnitSound(row->SoundTakeOff);
    _source->ToHigherOrder(true);
    _source->SetPosition(start);
    _targetSlot = GetSlot();
    if (!_targetSlot) {
        NoLanding(leftSlot);
        return;
    }
    const engine::Vector3 end = _targetSlot->Position;
    // The peak lies above the higher end, so both the rise and the fall have a height.
    const float peakY = std::max(start.y, end.y) + _handler->DropHeight();
    _path = {start, engine::Vector3{(start.x + end.x) * 0.5f, peakY, 0}, end};
    const engine::Vector2 times = _curveConfig->DropTime;
    // A point between the two configured times: 0.6 and 1.0 with a draw of 0.5 give 0.8 seconds.
    // It does not use the level's generator, so the sequence that picks landing cells stays
    // undisturbed.
    _duration = std::max(0.0f, times.x + engine::Random::Value() * (times.y - times.x));
    _upY = peakY - start.y;
    _downY = peakY - end.y;
    // Splits the time as in free fall, where it grows with the root of the height. From y 3 to y 0
    // with a peak at 4, the rise is 1 and the fall 4; the root of 4 is 2, so 0.9 seconds become
    // 0.3 up and 0.6 down.
    _upTime = _duration / (1.0f + std::sqrt(_downY / _upY));
    _downTime = _duration - _upTime;
    // Whole turns only, stretched to fill the flight: 1.2 seconds give 2 turns, or 8 quarter turns
    // of 0.15 seconds each. Below 0.5 seconds there is no spin.
    _circleRound = static_cast<int>(std::floor(_duration / _timeForOneCirlce));
    if (_circleRound > 0 && trans) {
        engine::Tween::LocalRotate(*trans, 90.0f, _duration / static_cast<float>(_circleRound) / 4.0f, engine::RotateMode::Beyond360)
            .SetRelative()
            .SetLoops(_circleRound * 4, engine::LoopType::Incremental)
            .SetLink(_life.Life())
            .OnComplete([t = _itemTrans] {
                if (engine::Transform* tr = t.Get()) tr->SetLocalRotationZ(0);
            });
    }
    _timeFactor = 0;
    _startMove = true;
}

Slot* SourceDropper::GetSlot() const {
    LevelBoard* board = _lvCtrl ? _lvCtrl->LevelBoard.get() : nullptr;
    if (!board || !_lvCtrl->Random) return nullptr;
    // The board's cells number 50: the candidate list stays on the stack.
    std::array<Slot*, 64> candidates{};
    int count = 0;
    bool beyondHero = false;
    for (Slot* slot : board->BoardList) {
        // `_fromSlot` stays the cell of the first throw, so no bounce targets it, while a cell
        // just bounced off may be drawn again.
        if (!slot || slot == _fromSlot || slot->Index == Const::DOOR_INDEX) continue;
        if (_handler->IsOnAttackPath && _handler->IsOnAttackPath(slot->Index)) continue;
        if (slot->SlotType == ESlotType::Trap || slot->SlotType == ESlotType::Block) continue;
        if (_hitSourceOnce && slot->SlotType == ESlotType::Source) continue;
        if (count == static_cast<int>(candidates.size())) break;
        candidates[count++] = slot;
        // The hero's cell may be drawn, but not as the sole candidate, or the piece would bounce
        // on it throw after throw.
        if (slot->SlotType != ESlotType::Player) beyondHero = true;
    }
    if (!beyondHero) return nullptr;
    // At least one candidate exists here, because `beyondHero` is set only after one was stored.
    return candidates[_lvCtrl->Random->Next(count)];
}

void SourceDropper::NoLanding(Slot* leftSlot) {
    // IsEmpty also refuses a cell whose effect rejects monsters; the piece then goes into the
    // haul.
    if (leftSlot && leftSlot->IsEmpty()) {
        _source->ToHigherOrder(false);
        PushSource(leftSlot);
        return;
    }
    // Credited before Release, while the record is still at hand.
    if (_source->Info) _handler->AddSource(*_source->Info);
    _source->Release();
    Finish();
}

void SourceDropper::Update(float deltaTime) {
    if (IsComplete || !_startMove) return;
    engine::Transform* trans = _itemTrans.Get();
    if (!SourceAlive() || !trans) {
        Finish();
        return;
    }
    _timeFactor += deltaTime;
    // Also catches a duration of 0, which lands on the first update and so never reaches the
    // divisions below.
    if (_timeFactor >= _duration) {
        trans->SetLocalPosition(_path[2]);
        LandToSlot(_targetSlot);
        return;
    }
    const engine::Vector3& start = _path[0];
    const engine::Vector3& end = _path[2];
    const float t = _timeFactor;
    const float x = start.x + (t / _duration) * (end.x - start.x);
    float y;
    // The rise reads the curve from 0 to 0.5 and the fall from 0.5 to 1. With 0.3 seconds up and
    // 0.6 down, t 0.15 reads 0.25 and t 0.6 reads 0.75. Both halves meet at the peak if the curve
    // is 1 at 0.5.
    if (t <= _upTime) y = _curveConfig->DropCurve.Evaluate(t * 0.5f / _upTime) * _upY + start.y;
    else y = _curveConfig->DropCurve.Evaluate((t - _upTime) * 0.5f / _downTime + 0.5f) * _downY + end.y;
    trans->SetLocalPosition({x, y, 0});
}

void SourceDropper::LandToSlot(Slot* slot) {
    _source->ToHigherOrder(false);
    _startMove = false;
    if (slot->IsEmpty()) {
        PushSource(slot);
        return;
    }
    if (slot->SlotType == ESlotType::Player) {
        DropSource(slot->Position, slot);
        return;
    }
    if (slot->SlotType == ESlotType::Source) {
        // Stays set for the rest of the flight, so GetSlot passes over cells with materials from
        // now on.
        _hitSourceOnce = true;
        DropSource(slot->Position, slot);
        return;
    }
    // There is no unit to hit, and Push accepts the piece because it tests the held pointer only.
    if (!slot->HasStuffing()) {
        MDebug::LogError("没有东西的SLOT ，类型不为 Empty：" + slot->Index.ToString());
        PushSource(slot);
        return;
    }
    LevelPool::ShowHitEff(slot->Position, {0, 0});
    slot->Stuffing->BeAttack(_source, 1);
    // The hit may have ended the level and cancelled this flight.
    if (IsComplete || !SourceAlive()) return;
    // The cell is judged afresh: a hit that emptied it makes room for the piece, otherwise the
    // piece flies on.
    if (slot->IsEmpty()) PushSource(slot);
    else DropSource(slot->Position, slot);
}

void SourceDropper::PushSource(Slot* slot) {
    if (const Config::SourceData* row = RowOf(_source)) PlayUnitSound(row->SoundLand);
    slot->Push(_source);
    if (engine::Transform* trans = _itemTrans.Get()) {
        trans->SetLocalPosition(slot->Position);
        // Linked to the piece's lifetime, not the flight's: the flight is complete after this and
        // its Reset would cut the bounce short.
        engine::Tween::LocalMoveY(*trans, slot->Position.y + _curveConfig->BounceHeight, _curveConfig->BounceTime)
            .SetEase(_curveConfig->BounceCurve)
            .SetLink(_source->Life());
    }
    Finish();
}

void SourceDropper::Finish() {
    IsComplete = true;
    _startMove = false;
}

void SourceDropper::Cancel() {
    // Read before Finish sets the flag. A piece that has landed belongs to its cell and must not
    // be released here.
    const bool flying = !IsComplete;
    Finish();
    _life.Release();
    if (flying && SourceAlive()) _source->Release();
}

// Lets go of the piece without releasing it; Cancel is the call that does that.
void SourceDropper::Reset() {
    _life.Release();
    IsComplete = true;
    _startMove = false;
    _lvCtrl = nullptr;
    _handler = nullptr;
    _source = nullptr;
    _sourceLife = {};
    _itemTrans.Reset();
    _targetSlot = _fromSlot = nullptr;
    _curveConfig = nullptr;
    _hitSourceOnce = false;
    _duration = _timeFactor = _upTime = _downTime = _upY = _downY = 0;
    _circleRound = 0;
}

}  // namespace GameLogic
