/*
 * Takes a collected piece off the board and sends its record flying to the counter. Pick binds the
 * piece and lifts it; later DelayCollect or Cancel ends the hold, both through ReleasePiece, and
 * only DelayCollect starts the flight. The record pointer is kept apart from the piece, so the
 * flight can still read it after the release.
 */
#include "board/SourcePicker.h"

#include "Config/SourceData.h"
#include "board/LevelPool.h"
#include "engine/core/Transform.h"
#include "framework/helpers/CommonFunction.h"
#include "units/SourceUnitBase.h"
#include "units/UnitSound.h"

namespace GameLogic {

void SourcePicker::Pick(SourceDropHandler* handler, SourceUnitBase* piece) {
    BaseInit(handler, piece ? piece->Trans.Get() : nullptr);
    _sourceStuff = piece;
    _stuffLife = piece ? piece->Life() : engine::LifetimeRef();
    _sourceInfo = piece ? piece->Info : nullptr;
    if (piece) piece->ToHigherOrder(true);
    MoveUp();
}

void SourcePicker::ReleasePiece() {
    // The life reference is asked before the raw pointer is followed, since IsReleased lives
    // inside the piece.
    if (_sourceStuff && _stuffLife.HasOwner() && _stuffLife.Alive() && !_sourceStuff->IsReleased) _sourceStuff->Release();
    _sourceStuff = nullptr;
}

void SourcePicker::DelayCollect() {
    if (_isCancel) return;
    // Read the position while the piece is still held: the burst below needs it after ReleasePiece
    // has given the piece up.
    engine::Transform* trans = _itemTrans.Get();
    const engine::Vector3 position = trans ? trans->Position() : engine::Vector3{};
    ReleasePiece();
    const Config::SourceData* row = _sourceInfo ? _sourceInfo->GetData() : nullptr;
    if (row) PlayUnitSound(row->SoundFlyUI);
    if (_sourceInfo && _sourceInfo->Num > 1) LevelPool::ShowEffect(kBurstEffect, position);
    // The callback captures this, so it is tied to the picker's own Life().
    CommonFunction::ShowCollectSource(_sourceInfo, position, Extend::Event::Callback<>([this] { Arrived(); }).Under(Life()));
}

void SourcePicker::Cancel() {
    PickerBase::Cancel();
    ReleasePiece();
}

}  // namespace GameLogic
