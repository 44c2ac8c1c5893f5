#pragma once
// One routine of an enemy's turn, run on the game's entry object (or, where there is none, as in
// tests, on the board root). Stop ends it wherever it waits; a routine that ran to its end is
// forgotten. The routine's body may refer to its enemy: the enemy stops it when it is released.
#include "engine/core/Coroutine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameLogic {

class LevelControl;

class EnemyRoutine {
public:
    EnemyRoutine() = default;
    ~EnemyRoutine() { Stop(); }
    EnemyRoutine(const EnemyRoutine&) = delete;
    EnemyRoutine& operator=(const EnemyRoutine&) = delete;

    // Stops a running one first. False (nothing runs) without an object to run it on.
    bool Start(LevelControl* lvCtrl, engine::Routine routine);
    void Stop();
    // Called by the routine as its last step.
    void Ended() { _id = 0; }
    bool IsRunning() const { return _id != 0 && _owner.Get() != nullptr; }

private:
    engine::Ref<engine::Component> _owner;
    engine::RoutineId _id = 0;
};

}  // namespace GameLogic
