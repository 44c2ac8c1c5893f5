#pragma once
// One entry of the pick-up queue: an item that rose above the board and waits for its turn to fly
// to the pickup overlay. Its turn (Collect) starts a 0.3 s timer on the global Scheduler, then
// DelayCollect sends it off; it is complete when the overlay reports arrival.
//
// The timer, the rise tweens and the overlay's callback are all under the picker's own lifetime,
// which ends at Cancel and when the picker is destroyed: a cancelled picker never completes.
#include "engine/core/Ref.h"

struct CurveData;

namespace engine {
class Transform;
}

namespace GameLogic {

class SourceDropHandler;

class PickerBase {
public:
    virtual ~PickerBase() = default;

    bool IsComplete = false;

    virtual void Cancel();
    virtual void Collect();
    virtual void DelayCollect() = 0;
    bool IsCancelled() const { return _isCancel; }

protected:
    void BaseInit(SourceDropHandler* handler, engine::Transform* item);
    // Rises by MoveUpHeight and scales to MoveUpScale over MoveUpDuration.
    void MoveUp();
    // The overlay's icons have arrived.
    void Arrived();
    engine::LifetimeRef Life() const { return _life.Life(); }

    SourceDropHandler* _handler = nullptr;
    const CurveData* _curveConfig = nullptr;
    engine::Ref<engine::Transform> _itemTrans;
    bool _isCancel = false;
    bool _collecting = false;  // its turn came (a second Collect does nothing)
    float _delayTime = 0.3f;  // seconds from the turn to the flight

private:
    engine::Lifetime _life;
};

}  // namespace GameLogic
