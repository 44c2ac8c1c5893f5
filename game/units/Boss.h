#pragma once
// The base of the bosses and elites as far as the board set-up needs it: the factory makes them
// from a monster row, the board pushes them into their cell and plays their appearance, and the
// level start plays a door boss's entrance. The kinds register with the factory.
#include "units/StuffingWithHp.h"

namespace Config {
struct MonsterData;
}

namespace GameLogic {

class Boss : public StuffingWithHp {
public:
    const Config::MonsterData* MonsterData = nullptr;

    // Binds the boss to its object and row (kind Boss, points and colour of the row).
    virtual void Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data);
    using StuffingWithHp::Init;
    virtual void BuildAI() {}
    virtual void PlayAppear() {}
    // A door boss stands in the door cell.
    virtual bool IsDoorBoss() const { return false; }
    // The door boss's entrance at the level start; its length in seconds.
    virtual float PlayBoardEntrance() { return 0.0f; }
    void OnRelease() override;
};

}  // namespace GameLogic
