#pragma once
// Everything the game remembers about the player between runs: hearts, guide progress, daily
// tasks, materials, weapons and the chest queue, as four records (PlayerDataRecords.h). They are
// read once at start-up (Initialize), changed in memory through the operations below, and written
// as four save files:
// - when the application pauses (not when it resumes), when it quits, on the back key (Main);
// - at the end of the frame in which progress a player expects to keep was made: a level's haul
//   added (AddSettlementHaul), a task's reward claimed, a weapon forged, repaired or refilled, a
//   chest opened (SaveSoon). The end of the frame lets the operation that triggered the save finish
//   first: the smithy spends the costs after forging, the pavilion pays the contents after opening.
// Each file is written atomically (FileUtils); a file that cannot be read at start-up is moved
// aside and only its record restarts as a new player's.
//
// The operations are in three source files: PlayerData.cpp (loading, saving, hearts, materials),
// PlayerDataWeapons.cpp and PlayerDataChests.cpp. The daily-task operations are on baseData.
// Main thread only.
#include <cstdint>
#include <vector>

#include "Config/ConfigRecords.h"
#include "engine/system/DateTime.h"
#include "framework/states/MonoSingleton.h"
#include "progress/PlayerDataRecords.h"

class PlayerData : public MonoSingleton<PlayerData> {
public:
    static constexpr const char* BaseName = "PlayerDataBase";
    static constexpr const char* SourceName = "PlayerDataSource";
    static constexpr const char* EquipName = "PlayerDataEquip";
    static constexpr const char* ChestName = "PlayerDataChest";

    PlayerDataBase baseData;

    // LoadData, then CheckHPMinimum.
    void Initialize() override;
    // Loads Base, Source, Equip, Chest in that order. A record that cannot be read starts as a new
    // player's (a new chest record's LastOpenTime is now); a record read from its file is checked
    // and repaired (slots, equipped list, hearts, counts), each repair logged.
    void LoadData();
    // Writes the four records in the order Base, Source, Equip, Chest; false when any failed (each
    // failure is logged and leaves that file's previous version). Before LoadData it writes
    // nothing (a warning): the records in memory are not the player's yet, and writing them would
    // replace the player's files with a new player's.
    bool SaveData();
    // Writes a new player's record of each kind to its file, leaving the records in memory alone.
    void ClearData();
    // Asks for a SaveData at the end of this frame; several requests give one save.
    void SaveSoon() { savePending_ = true; }
    bool SavePending() const { return savePending_; }

    // ---- hearts and guide progress
    int HP() const { return baseData.HP; }
    // HP + num clamped to 0..3, then "UI_GAME_PLAYER_CHANGE_HP" with the new value (always sent).
    void ChangeHP(int num);
    // ChangeHP(+1) when no heart is left.
    void CheckHPMinimum();
    int CurMainLineGuideID() const { return baseData.CurMainLineGuideID; }
    void SetCurMainLineGuideID(int id) { baseData.CurMainLineGuideID = id; }

    // ---- materials
    // The count of a material; an id never asked about is added with 0.
    int GetSourceNum(uint32_t id);
    // Gives num (>= 0) of a material, feeds the daily tasks, sends the analytics event.
    void ObtainSource(uint32_t id, int num);
    // Takes num (>= 0) when in stock; false (and no change) otherwise. needTip has no effect.
    bool ConsumeSource(uint32_t id, int num, bool needTip = true);
    // The settlement's haul: every material with a SourceData row, then the chest (when not 0 and
    // it has a ChestData row), then a save at the end of the frame.
    void AddSettlementHaul(const std::vector<ResDrop>& materials, uint32_t chestId);

    // The live map of today's tasks.
    engine::OrderedMap<uint32_t, ETaskState>& DailyTaskList() { return baseData.DailyTaskList; }

    // ---- weapons (PlayerDataWeapons.cpp)
    bool HasWeapon(uint32_t id) const;
    // 0 when not owned.
    int GetWeaponDurability(uint32_t id) const;
    bool isUsedWeapon(uint32_t id) const;
    // The three slots, 0 = empty.
    const std::vector<uint32_t>& CurUsedWeapon() const { return equipData.UsedWeapon; }
    uint32_t CurUsedArmor() const { return equipData.UsedArmor; }
    uint32_t CurUsedUsedMedicine() const { return equipData.UsedMedicine; }
    bool HasTipWeaponUnlock(uint32_t id) const;
    void SetTipWeaponUnlock(uint32_t id);
    // Forging: owned with durability val unless owned already ("重复打造"); then
    // "UI_WEAPON_HAS_CHANGE", the analytics event, the smithy dot and a save at the end of the frame.
    void CreateWeapon(uint32_t id, int val);
    // Equips into the first empty slot; a fourth weapon pushes out the one equipped longest ago,
    // which is unequipped first (its skin goes with it) and whose slot the new one takes.
    void UseWeapon(uint32_t id);
    void UnloadWeapon(uint32_t id);
    // Durability + changeval within 0..the row's maximum (owned weapons with a row only); a
    // negative change is a use in a level, any other a repair (saved at the end of the frame).
    void ChangeWeaponDurability(uint32_t id, int changeval);
    // Refills every owned self-refilling weapon.
    void AutoRecoverWeaponDurability();

    // ---- chests (PlayerDataChests.cpp)
    void AddChest(uint32_t id);
    // Removes the head when it is chest id (true); does not look at the unlock time.
    bool OpenChestReward(uint32_t id);
    std::vector<ChestTimeData> GetCurAllChest() const { return chestData.ChestOpenTimeList; }
    int GetChestNum(uint32_t id) const;
    // The head's unlock time; the maximum date-time for an empty queue.
    engine::DateTime FirstChestOpenTime() const;
    // The speed-up: the head's remaining time, at most 600 s, off every queued chest.
    void ChestCDTimeReduce();
    // Every queued chest unlocks `seconds` earlier.
    void ChestReduce(int seconds);
    // Brings the head's unlock time to now, moving the others by the same span.
    void ChestJumpTime();

    // Read access to the records (screens, tools and tests).
    const PlayerDataSource& SourceRecord() const { return sourceData; }
    const PlayerDataEquip& EquipRecord() const { return equipData; }
    const PlayerDataChest& ChestRecord() const { return chestData; }

protected:
    // Runs a requested save.
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    // Saves. Replaces the base reaction: the stored instance stays.
    void OnApplicationQuit() override;

private:
    PlayerDataSource sourceData;
    PlayerDataEquip equipData;
    PlayerDataChest chestData;
    bool savePending_ = false;
    bool loaded_ = false;
};
