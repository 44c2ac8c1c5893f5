#pragma once
// The base of the bosses and elites as far as the board set-up needs it: the factory makes them
// from a monster row, the board pushes them into their cell and plays their appearance, and the
// level start plays a door boss's entrance. The kinds register with the factory.
#include <cstddef>
#include <optional>
#include <string>

#include "units/EnemyRecords.h"
#include "units/StuffingWithHp.h"

namespace Config {
class MonsterData;
}

namespace GameLogic {

enum class EBossType { DoorBoss = 0, BoardElite = 1 };

class Boss : public StuffingWithHp {
public:
    const Config::MonsterData* MonsterData = nullptr;
    // Set by the constructors of the two families.
    EBossType BossType = EBossType::BoardElite;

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

    // This enemy's record in the run report (made at the first Init; nullptr before). The kinds
    // raise its counters as they act.
    EnemyRecord* Record();
    // Info line of one act: "[Enemy] round R boss|start: <script> <id> at (row,col): <act>"
    // ("start" while the level's start phase runs, i.e. before the first player round).
    void LogAct(const std::string& act);

private:
    void SyncRecord(EnemyRecord& record) const;
    std::optional<std::size_t> _recordIndex;
};

}  // namespace GameLogic
