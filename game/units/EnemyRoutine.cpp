#include "units/EnemyRoutine.h"

#include "board/BoardRoot.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "framework/states/Main.h"

namespace GameLogic {

bool EnemyRoutine::Start(LevelControl* lvCtrl, engine::Routine routine) {
    Stop();
    engine::Component* owner = Main::Instance();
    if (!owner && lvCtrl && lvCtrl->LevelBoard && lvCtrl->LevelBoard->BoardRoot) owner = lvCtrl->LevelBoard->BoardRoot.Get();
    if (!owner) return false;
    _owner = owner;
    // The routine runs up to its first wait inside StartCoroutine and may end there.
    _id = 1;
    const engine::RoutineId id = owner->StartCoroutine(std::move(routine));
    if (_id != 0) _id = id;
    return true;
}

void EnemyRoutine::Stop() {
    if (engine::Component* owner = _owner.Get(); owner && _id) owner->StopCoroutine(_id);
    _id = 0;
    _owner.Reset();
}

}  // namespace GameLogic
