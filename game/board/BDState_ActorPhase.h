#pragma once
// The shared pattern of the phases whose actors take turns (decorators, traps, bosses): on Enter
// the actors are copied, the last one starts its round; each Update ticks the acting one until
// it has finished, then the one before it starts. Exactly one actor acts at a time, the most
// recently registered first.
//
// An actor that left the board during the phase (released: no longer in the board's list) is
// taken as finished, so a snapshot never reaches a piece that is gone.
#include <algorithm>
#include <vector>

#include "board/BDStateBase.h"

namespace GameLogic {

template <class Actor>
class BDState_ActorPhase : public BDStateBase {
public:
    using BDStateBase::BDStateBase;

    void Enter() override {
        _activeList = Actors();
        _curIndex = static_cast<int>(_activeList.size()) - 1;
        if (_curIndex >= 0) _activeList[_curIndex]->StartRound();
    }
    void Exit() override {
        _activeList.clear();
        _curIndex = -1;
    }

protected:
    // The board's current list of this phase's actors.
    virtual std::vector<Actor*> Actors() const = 0;
    bool OnBoard(Actor* actor) const {
        const std::vector<Actor*> now = Actors();
        return std::find(now.begin(), now.end(), actor) != now.end();
    }
    // Ticks the acting actor or moves on; true once every actor has finished. Stops (false) when
    // the machine left this state during an actor's call.
    bool Advance() {
        if (_curIndex < 0) return true;
        Actor* actor = _activeList[_curIndex];
        if (OnBoard(actor) && !actor->IsRoundComplete) {
            actor->Update();
            return false;
        }
        --_curIndex;
        if (_curIndex >= 0) {
            Actor* next = _activeList[_curIndex];
            if (OnBoard(next)) next->StartRound();
        }
        return false;
    }

    std::vector<Actor*> _activeList;
    int _curIndex = -1;
};

}  // namespace GameLogic
