/*
 * Takes one picked-up item through rise, delay and arrival. BaseInit must come first, since it
 * resets the flags and supplies the item and curves that MoveUp needs. Cancel both releases the
 * lifetime holding the timer and tweens and sets a flag that Collect and Arrived test.
 */
#include "board/PickerBase.h"

#include "Config/CurveData.h"
#include "board/SourceDropHandler.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/messaging/Scheduler.h"

namespace GameLogic {

void PickerBase::BaseInit(SourceDropHandler* handler, engine::Transform* item) {
    // Ends the timer and tweens of an earlier use, so they cannot act on the new item.
    _life.Release();
    IsComplete = false;
    _isCancel = false;
    _collecting = false;
    _handler = handler;
    _curveConfig = handler ? &handler->Curve() : nullptr;
    _itemTrans = item;
}

void PickerBase::Cancel() {
    _isCancel = true;
    _life.Release();
}

void PickerBase::Collect() {
    if (_isCancel || _collecting) return;
    _collecting = true;
    Scheduler::Instance().AddTimer(_delayTime, false, Extend::Event::Callback<>([this] { DelayCollect(); }).Under(_life.Life()));
}

void PickerBase::MoveUp() {
    engine::Transform* trans = _itemTrans.Get();
    if (!trans || !_curveConfig) return;
    // A tween still running on the item would compete with the rise.
    engine::Tween::Kill(*trans);
    const engine::Vector3 target = trans->Position() + engine::Vector3{0, _curveConfig->MoveUpHeight, 0};
    engine::Tween::LocalMove(*trans, target, _curveConfig->MoveUpDuration).SetEase(_curveConfig->MoveUpCurve).SetLink(_life.Life());
    engine::Tween::Scale(*trans, _curveConfig->MoveUpScale, _curveConfig->MoveUpDuration).SetEase(engine::Ease::Linear).SetLink(_life.Life());
}

void PickerBase::Arrived() {
    if (!_isCancel) IsComplete = true;
}

}  // namespace GameLogic
