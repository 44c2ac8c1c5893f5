#pragma once
// Small value records shared by several configuration rows.
#include <cstdint>

// A possible drop: material id and chance in percent.
struct MonsterDrop {
    uint32_t ID = 0;
    int32_t Ratio = 0;
    bool operator==(const MonsterDrop&) const = default;
};

// The range of one chest reward: material id, minimum and maximum count.
struct ChestAward {
    uint32_t ID = 0;
    int32_t MinCount = 0;
    int32_t MaxCount = 0;
    bool operator==(const ChestAward&) const = default;
};

// An amount of a material (in a task's chest list: a chest id and a number of chests).
struct ResDrop {
    uint32_t SourceID = 0;
    int32_t SourceNum = 0;
    bool operator==(const ResDrop&) const = default;
};
