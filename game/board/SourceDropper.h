#pragma once
// One material piece in the air: thrown from a slot in an arc onto another slot of the board,
// bouncing on when it lands on the hero, a lying material or a piece that survives its hit.
// Pooled in the plain object pool; the drop handler ticks it and takes it back once complete.
//
// The spin is a tween under the flight's own lifetime, which ends at Cancel and at Reset, so no
// callback of a flight runs after it was cancelled or handed back.
#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

struct CurveData;

namespace engine {
class Transform;
}

namespace GameLogic {

class LevelControl;
class Slot;
class SourceDropHandler;
class SourceUnitBase;

class SourceDropper {
public:
    static constexpr float _timeForOneCirlce = 0.5f;  // seconds per full turn of spin
    // The least arc height over the higher end of a flight (used when DropHeight is not above 0).
    static constexpr float kMinDropHeight = 1.0f;

    bool IsComplete = true;

    // Starts the first throw of `source` from `fromSlot`'s position.
    void Drop(LevelControl* lvCtrl, SourceDropHandler* handler, SourceUnitBase* source, Slot* fromSlot);
    // One frame of flight (`deltaTime` seconds).
    void Update(float deltaTime);
    // Ends the flight at once and releases the piece.
    void Cancel();
    // Blank, for the pool.
    void Reset();

    // The current throw: start, peak and end, its seconds, the landing slot, the bounce flag.
    const std::array<engine::Vector3, 3>& Path() const { return _path; }
    float Duration() const { return _duration; }
    Slot* TargetSlot() const { return _targetSlot; }
    bool HitSourceOnce() const { return _hitSourceOnce; }
    int CircleRound() const { return _circleRound; }

private:
    bool SourceAlive() const;
    // One throw from `start`, leaving `leftSlot`.
    void DropSource(engine::Vector3 start, Slot* leftSlot);
    // A landing slot drawn with the level's generator; none when only the hero's cell (or no
    // cell) qualifies.
    Slot* GetSlot() const;
    void LandToSlot(Slot* slot);
    void PushSource(Slot* slot);
    // No cell to land on: back onto the cell it left when empty, else into the haul.
    void NoLanding(Slot* leftSlot);
    void Finish();

    LevelControl* _lvCtrl = nullptr;
    SourceDropHandler* _handler = nullptr;
    SourceUnitBase* _source = nullptr;
    engine::LifetimeRef _sourceLife;
    engine::Ref<engine::Transform> _itemTrans;
    std::array<engine::Vector3, 3> _path{};
    bool _startMove = false;
    float _duration = 0;
    float _timeFactor = 0;
    Slot* _targetSlot = nullptr;
    float _upTime = 0, _downTime = 0, _upY = 0, _downY = 0;
    int _circleRound = 0;
    Slot* _fromSlot = nullptr;
    const CurveData* _curveConfig = nullptr;
    bool _hitSourceOnce = false;
    engine::Lifetime _life;
};

}  // namespace GameLogic
