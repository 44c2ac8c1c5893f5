/*
 * Stores the run's enemy records in one vector and turns them into the report's JSON, pulling
 * fresh values from enemies that still live just before it does so.
 */
#include "units/EnemyRecords.h"

#include <utility>

namespace GameLogic {

EnemyRecords& EnemyRecords::Run() {
    static EnemyRecords records;
    return records;
}

std::size_t EnemyRecords::Add(EnemyRecord record, engine::LifetimeRef owner, Sync sync) {
    entries_.push_back(Entry{std::move(record), owner, std::move(sync)});
    return entries_.size() - 1;
}

// The pointer is good only until the next Add or Clear, since a growing vector may move its
// entries; keep the index instead.
EnemyRecord* EnemyRecords::At(std::size_t index) {
    return index < entries_.size() ? &entries_[index].record : nullptr;
}

void EnemyRecords::SyncAll() {
    for (Entry& e : entries_) {
        // An owner-less entry has nothing live to read.
        if (e.sync && e.owner.HasOwner() && e.owner.Alive()) e.sync(e.record);
    }
}

void EnemyRecords::Clear() { entries_.clear(); }

nlohmann::json EnemyRecords::Report() {
    // Must come first, or live enemies would be reported with the values of an earlier sync.
    SyncAll();
    nlohmann::json out = nlohmann::json::array();
    for (const Entry& e : entries_) {
        const EnemyRecord& r = e.record;
        nlohmann::json j = {
            {"id", r.id},         {"script", r.script},   {"family", r.family},
            {"cell", r.onBoard ? nlohmann::json::array({r.cell.x, r.cell.y}) : nlohmann::json(nullptr)},
            {"hp", r.hp},         {"maxHp", r.maxHp},     {"angry", r.angry},
            {"dead", r.dead},     {"turns", r.turns},     {"angers", r.angers},
            {"attacks", r.attacks}, {"moves", r.moves},   {"grown", r.grown},
            {"segments", r.segments}, {"hits", r.hits},   {"heroHits", r.heroHits},
        };
        // Other enemies get no such key at all, rather than a false one.
        if (r.isDoorBoss) j["doorBroken"] = r.doorBroken;
        out.push_back(std::move(j));
    }
    return out;
}

}  // namespace GameLogic
