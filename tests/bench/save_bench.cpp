// Saving and loading the four save files of a well-filled player: about 100 materials, 20 weapons,
// 10 queued chests and 30 daily tasks. The records mirror the save layout (maps as Key/Value
// arrays, date-times as ISO texts); each save is a real encrypted, flushed and renamed file.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/system/FileSystem.h"
#include "framework/storage/FileUtils.h"
#include "support/TempDir.h"

namespace {

// Two timings share one player filled by fixed formulas: writing its four records through
// FileUtils, and reading them back. Each struct is registered with PB_SAVE_RECORD straight after
// its definition, and element records come before the records that hold them. SaveDir redirects
// the persistent data path, so a benchmark creates it before its first save or load. SaveAll sets
// the four file names, and both benchmarks repeat them, so a renamed record must change in all
// three places.
struct KeyInt {
    unsigned Key = 0;
    int Value = 0;
};
PB_SAVE_RECORD(KeyInt, Key, Value)

struct KeyState {
    unsigned Key = 0;
    std::string Value = "Unlock";
};
PB_SAVE_RECORD(KeyState, Key, Value)

struct BaseRecord {
    int HP = 3;
    int CurMainLineGuideID = 0;
    std::vector<KeyState> DailyTaskList;
    std::vector<KeyInt> DailyTaskDataCount;
    std::string DTDailyTime = "0001-01-01T00:00:00.0000000";
};
PB_SAVE_RECORD(BaseRecord, HP, CurMainLineGuideID, DailyTaskList, DailyTaskDataCount, DTDailyTime)

struct SourceRecord {
    std::vector<KeyInt> SourceNumData;
};
PB_SAVE_RECORD(SourceRecord, SourceNumData)

struct EquipRecord {
    // Starts with three zero slots; WellFilledPlayer replaces the whole list with three weapon
    // ids.
    std::vector<unsigned> UsedWeapon{0, 0, 0};
    std::vector<unsigned> UsedWeaponList;
    unsigned UsedArmor = 0;
    unsigned UsedMedicine = 0;
    std::vector<KeyInt> WeaponDurability;
    std::vector<unsigned> TipWeaponUnlock;
};
PB_SAVE_RECORD(EquipRecord, UsedWeapon, UsedWeaponList, UsedArmor, UsedMedicine, WeaponDurability, TipWeaponUnlock)

struct ChestTime {
    unsigned chestID = 0;
    std::string chestOpenTime;
};
PB_SAVE_RECORD(ChestTime, chestID, chestOpenTime)

struct ChestRecord {
    std::vector<ChestTime> ChestOpenTimeList;
    std::string LastOpenTime;
};
PB_SAVE_RECORD(ChestRecord, ChestOpenTimeList, LastOpenTime)

struct Player {
    BaseRecord base;
    SourceRecord source;
    EquipRecord equip;
    ChestRecord chest;
};

Player WellFilledPlayer() {
    Player p;
    for (unsigned i = 0; i < 30; ++i) {
        // The remainder of i by 3 picks the state, so ids 1001 to 1030 hold ten of each text: 1001
        // is Finished, 1002 Unclaimed, 1003 Unlock.
        p.base.DailyTaskList.push_back({1001 + i, i % 3 == 0 ? "Finished" : i % 3 == 1 ? "Unclaimed" : "Unlock"});
        p.base.DailyTaskDataCount.push_back({1001 + i, static_cast<int>(i * 7)});
    }
    p.base.CurMainLineGuideID = 12;
    p.base.DTDailyTime = "2026-12-26T05:00:00.0000000+08:00";
    // Ids run from 1 to 100 and the counts wrap at 1000: i = 27 gives 999, i = 28 gives 1036 and
    // so 36.
    for (unsigned i = 0; i < 100; ++i) p.source.SourceNumData.push_back({i + 1, static_cast<int>(i * 37 % 1000)});
    for (unsigned i = 0; i < 20; ++i) {
        p.equip.WeaponDurability.push_back({3001 + i, static_cast<int>(i % 10)});
        p.equip.TipWeaponUnlock.push_back(3001 + i);
    }
    p.equip.UsedWeapon = {3001, 3005, 3009};
    p.equip.UsedWeaponList = {3001, 3005, 3009};
    // Four ids are shared by ten entries, so 201 and 202 occur three times, 203 and 204 twice. The
    // literal 0 before the hour holds only while i stays below 10.
    for (unsigned i = 0; i < 10; ++i) p.chest.ChestOpenTimeList.push_back({201 + i % 4, "2026-12-26T0" + std::to_string(i) + ":30:00.0000000+08:00"});
    p.chest.LastOpenTime = "2026-12-26T09:30:00.0000000+08:00";
    return p;
}

class SaveDir {
public:
    // dir_ is constructed before this body runs, so its path is ready to hand over.
    SaveDir() { engine::Paths::SetPersistentDataPath(dir_.path()); }

private:
    test::TempDir dir_;
};

void SaveAll(const Player& p) {
    FileUtils::SaveFile("PlayerDataBase", p.base);
    FileUtils::SaveFile("PlayerDataSource", p.source);
    FileUtils::SaveFile("PlayerDataEquip", p.equip);
    FileUtils::SaveFile("PlayerDataChest", p.chest);
}

void BM_SaveFourRecords(benchmark::State& state) {
    SaveDir dir;
    // Built before the loop, so filling the player is not timed.
    const Player p = WellFilledPlayer();
    for (auto _ : state) SaveAll(p);
    size_t bytes = 0;
    // The sizes are read after the loop, outside the timing, and count the bytes as stored on
    // disk.
    for (const char* n : {"PlayerDataBase", "PlayerDataSource", "PlayerDataEquip", "PlayerDataChest"})
        bytes += engine::fs::ReadFile(FileUtils::SaveFilePath(n))->size();
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveFourRecords)->Unit(benchmark::kMicrosecond);

void BM_LoadFourRecords(benchmark::State& state) {
    SaveDir dir;
    SaveAll(WellFilledPlayer());
    for (auto _ : state) {
        auto base = FileUtils::LoadFile<BaseRecord>("PlayerDataBase");
        auto source = FileUtils::LoadFile<SourceRecord>("PlayerDataSource");
        auto equip = FileUtils::LoadFile<EquipRecord>("PlayerDataEquip");
        auto chest = FileUtils::LoadFile<ChestRecord>("PlayerDataChest");
        // A result tests false when its record did not load; the run is then reported as an error
        // instead of as a time.
        if (!base || !source || !equip || !chest) state.SkipWithError("a record did not load");
        benchmark::DoNotOptimize(source);
    }
}
BENCHMARK(BM_LoadFourRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
