#pragma once
// What the run report says about the enemies: one record per boss or elite made in this run, in
// the order they were made, kept after the enemy died or left with its level. A live enemy keeps
// its record current through the sync it registers (cell, hp, anger, death); the counters are
// raised by the enemy's own code as it acts.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/NodeIndex.h"
#include "engine/core/Ref.h"

namespace GameLogic {

struct EnemyRecord {
    uint32_t id = 0;          // monster row
    std::string script;       // the row's script name
    std::string family;       // "door" or "elite"
    bool onBoard = false;     // cell is meaningful
    NodeIndex cell = NodeIndex::Invalid;
    int hp = 0;
    int maxHp = 0;
    bool angry = false;
    bool dead = false;
    int turns = 0;     // turns started by a boss phase, the start phase's included
    int angers = 0;    // times it turned angry
    int attacks = 0;   // attacks carried out
    int moves = 0;     // steps walked or cells charged
    int grown = 0;     // vine segments grown
    int segments = 0;  // vine segments standing
    int hits = 0;      // hits dealt by it or anything it launched
    int heroHits = 0;  // those of them on the hero
    bool isDoorBoss = false;
    bool doorBroken = false;  // reported for door bosses only
};

class EnemyRecords {
public:
    using Sync = std::function<void(EnemyRecord&)>;

    // The records of this run (a process runs one game; tests clear it).
    static EnemyRecords& Run();

    // Adds a record and returns its index. `sync` (may be empty) refreshes it while `owner` lives.
    std::size_t Add(EnemyRecord record, engine::LifetimeRef owner, Sync sync);
    // The record at `index`, or nullptr.
    EnemyRecord* At(std::size_t index);
    // Refreshes every record whose owner still lives.
    void SyncAll();
    void Clear();
    std::size_t Count() const { return entries_.size(); }

    // The report block "enemies": an array in creation order.
    nlohmann::json Report();

private:
    struct Entry {
        EnemyRecord record;
        engine::LifetimeRef owner;
        Sync sync;
    };
    std::vector<Entry> entries_;
};

}  // namespace GameLogic
