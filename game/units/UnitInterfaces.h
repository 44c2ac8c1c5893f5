#pragma once
// The interfaces through which the board, the round states and the selection line drive pieces.
#include <vector>

#include "board/NodeIndex.h"

namespace GameLogic {

// Released once: unregistered from the board, scene objects handed back, references cleared.
class IRelease {
public:
    virtual ~IRelease() = default;
    virtual bool GetIsReleased() const = 0;
    virtual void SetIsReleased(bool released) = 0;
    virtual void Release() = 0;
};

// Something that takes turns: StartRound, then polled for IsRoundComplete until FinishRound.
class IRoundActor {
public:
    virtual ~IRoundActor() = default;
    virtual bool GetIsRoundComplete() const = 0;
    virtual void SetIsRoundComplete(bool complete) = 0;
    virtual void StartRound() = 0;
    virtual void FinishRound() = 0;
};

// A piece that can turn angry and then attack the hero within its range.
class IAngryAttacker {
public:
    virtual ~IAngryAttacker() = default;
    virtual bool GetIsAngry() const = 0;
    virtual void SetIsAngry(bool angry) = 0;
    virtual void SetAngry(bool isAngry) = 0;
    virtual void PlayIdleAnim() = 0;
    // Offsets from the attacker's cell.
    virtual std::vector<NodeIndex> GetAttackRange() = 0;
};

// A piece that drops loot when it breaks.
class IDroppable {
public:
    virtual ~IDroppable() = default;
    virtual void DropSource() = 0;
};

}  // namespace GameLogic
