#pragma once
// What one attack hands to the daily tasks: one record per piece it hit.
#include <cstdint>

enum class ETaskKillType : uint8_t { Source = 0, Block = 1, Monster = 2, Goblin = 3 };

struct TaskKillData {
    ETaskKillType type = ETaskKillType::Source;
    uint32_t ID = 0;  // material id, block row id, MonsterData id; 0 for a goblin
    bool operator==(const TaskKillData&) const = default;
};
