#pragma once
// Plays a piece's attack clip for an enemy's turn: `onHit` at the clip's "attack" event and
// `onComplete` at its end, both only while `owner` lives. A piece without the clip (or without
// any animation) hits and completes at once, so a turn never waits for ever.
#include <functional>

#include "engine/core/Ref.h"

namespace GameLogic {

class StuffingBase;

void PlayPieceAttack(StuffingBase& piece, engine::LifetimeRef owner, std::function<void()> onHit, std::function<void()> onComplete);
// Whether the piece's skeletal animation has the clip.
bool PieceHasClip(const StuffingBase& piece, const char* clip);

}  // namespace GameLogic
