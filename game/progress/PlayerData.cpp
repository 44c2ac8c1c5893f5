/*
 * Loads the player's four records, mends those that came from a file, changes them in memory and
 * writes them back together. LoadData must run first, because SaveData refuses to write until it
 * has. SaveSoon only raises a flag, which LateUpdate turns into one SaveData; pausing and quitting
 * save directly. Materials gained or spent go through ObtainSource and ConsumeSource, which also
 * inform the daily tasks and analytics.
 */
#include "progress/PlayerData.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Config/ChestData.h"
#include "Config/ConfigManger.h"
#include "Config/Const.h"
#include "Config/SourceData.h"
#include "engine/system/Log.h"
#include "framework/storage/FileUtils.h"
#include "framework/states/MDebug.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "progress/ProgressLinks.h"
#include "progress/ProgressMath.h"
#include "progress/TaskManager.h"
#include "tutorial/GuideLineID.h"

namespace {

constexpr int kGuideProgressEnd = static_cast<int>(GuideLineID::End);

void Repaired(const char* record, const std::string& what) {
    engine::Log::Warning(std::string("save file ") + record + " repaired: " + what);
}

void ClampNegativeCounts(engine::OrderedMap<uint32_t, int32_t>& map, const char* record, const char* member) {
    for (auto& [id, count] : map) {
        if (count < 0) {
            Repaired(record, std::string(member) + " of " + std::to_string(id) + " was " + std::to_string(count) + ", now 0");
            count = 0;
        }
    }
}

// Each value is compared with its clamped form first, so a sound record logs nothing. HP may still
// be 0 afterwards; CheckHPMinimum deals with that once loading is done.
void Repair(PlayerDataBase& r) {
    const int hp = std::clamp(r.HP, Const::HPMin, Const::HPMax);
    if (hp != r.HP) {
        Repaired(PlayerData::BaseName, "HP was " + std::to_string(r.HP) + ", now " + std::to_string(hp));
        r.HP = hp;
    }
    ClampNegativeCounts(r.DailyTaskDataCount, PlayerData::BaseName, "DailyTaskDataCount");
    // The main-line guide progress is one of the guides, 0 (the first) to 9 (all done).
    const int guide = std::clamp(r.CurMainLineGuideID, 0, kGuideProgressEnd);
    if (guide != r.CurMainLineGuideID) {
        Repaired(PlayerData::BaseName, "CurMainLineGuideID was " + std::to_string(r.CurMainLineGuideID) + ", now " + std::to_string(guide));
        r.CurMainLineGuideID = guide;
    }
}

void Repair(PlayerDataSource& r) { ClampNegativeCounts(r.SourceNumData, PlayerData::SourceName, "SourceNumData"); }

std::string ListText(const std::vector<uint32_t>& list) {
    std::string s = "[";
    for (size_t i = 0; i < list.size(); ++i) s += (i ? ", " : "") + std::to_string(list[i]);
    return s + "]";
}

// The slots and the equipped list agree, as the weapon operations keep them.
void Repair(PlayerDataEquip& r) {
    // The equipped list is settled first and the slots are then made to follow it. For example,
    // slots [5, 5, 8] with list [5, 0, 8, 9] give the list [5, 8, 9]; the second 5 is dropped,
    // leaving [5, 0, 8], and 9 takes the gap: [5, 9, 8].
    const char* name = PlayerData::EquipName;
    if (r.UsedWeapon.size() != 3) {
        const std::string before = ListText(r.UsedWeapon);
        // Must come before the slot loop below, which reads indexes 0 to 2 unchecked. Short lists
        // are padded with 0, long ones lose their tail.
        r.UsedWeapon.resize(3, 0);
        Repaired(name, "UsedWeapon " + before + " is not 3 slots, now " + ListText(r.UsedWeapon));
    }
    // Distinct non-zero ids, the three equipped last when there are more.
    std::vector<uint32_t> list;
    for (uint32_t id : r.UsedWeaponList)
        if (id != 0 && std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    // Drops from the front: [1, 2, 3, 4] becomes [2, 3, 4]. The size test also keeps end() - 3
    // inside the list.
    if (list.size() > 3) list.erase(list.begin(), list.end() - 3);
    if (list != r.UsedWeaponList) {
        Repaired(name, "UsedWeaponList " + ListText(r.UsedWeaponList) + ", now " + ListText(list));
        r.UsedWeaponList = list;
    }
    // A slot keeps an equipped id once; an equipped id without a slot takes the first empty one.
    std::vector<uint32_t> slots(3, 0);
    for (size_t i = 0; i < 3; ++i) {
        const uint32_t id = r.UsedWeapon[i];
        if (id != 0 && std::find(list.begin(), list.end(), id) != list.end() &&
            std::find(slots.begin(), slots.end(), id) == slots.end())
            slots[i] = id;
    }
    for (uint32_t id : list) {
        if (std::find(slots.begin(), slots.end(), id) != slots.end()) continue;
        *std::find(slots.begin(), slots.end(), 0u) = id;  // at most 3 ids: an empty slot is left
    }
    if (slots != r.UsedWeapon) {
        Repaired(name, "UsedWeapon " + ListText(r.UsedWeapon) + " did not match the equipped weapons, now " + ListText(slots));
        r.UsedWeapon = slots;
    }
    ClampNegativeCounts(r.WeaponDurability, name, "WeaponDurability");
}

// fromFile tells a record that was read from a new player's default, so the caller repairs only
// what was read.
template <class T>
T LoadRecord(const char* name, bool& fromFile) {
    std::optional<T> loaded = FileUtils::LoadFile<T>(name);
    fromFile = loaded.has_value();
    return loaded ? std::move(*loaded) : T{};
}

}  // namespace

void PlayerData::Initialize() {
    LoadData();
    // Has to follow the load, which would otherwise overwrite the heart given here.
    CheckHPMinimum();
}

void PlayerData::LoadData() {
    bool fromFile = false;
    // One flag serves all four loads, so each test of it must directly follow its own load.
    baseData = LoadRecord<PlayerDataBase>(BaseName, fromFile);
    if (fromFile) Repair(baseData);
    sourceData = LoadRecord<PlayerDataSource>(SourceName, fromFile);
    if (fromFile) Repair(sourceData);
    equipData = LoadRecord<PlayerDataEquip>(EquipName, fromFile);
    if (fromFile) Repair(equipData);
    chestData = LoadRecord<PlayerDataChest>(ChestName, fromFile);
    if (!fromFile) chestData.LastOpenTime = engine::DateTime::Now();
    // Set even when all records are new: from here on the ones in memory are the player's and may
    // be written.
    loaded_ = true;
}

bool PlayerData::SaveData() {
    // Cleared before anything can fail, so a refused or failed save is not tried again every
    // frame. A save made for another reason also settles a pending request.
    savePending_ = false;
    if (!loaded_) {
        engine::Log::Warning("player data not saved: it was never loaded");
        return false;
    }
    bool ok = FileUtils::SaveFile(BaseName, baseData);
    // The call stands left of &&, so a failure in one file does not stop the later ones from being
    // written.
    ok = FileUtils::SaveFile(SourceName, sourceData) && ok;
    ok = FileUtils::SaveFile(EquipName, equipData) && ok;
    ok = FileUtils::SaveFile(ChestName, chestData) && ok;
    return ok;
}

// Memory is untouched, so the next SaveData writes the old progress back unless LoadData runs
// first.
void PlayerData::ClearData() {
    FileUtils::SaveFile(BaseName, PlayerDataBase{});
    FileUtils::SaveFile(SourceName, PlayerDataSource{});
    FileUtils::SaveFile(EquipName, PlayerDataEquip{});
    FileUtils::SaveFile(ChestName, PlayerDataChest{});
}

void PlayerData::LateUpdate() {
    if (savePending_) SaveData();
}

void PlayerData::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void PlayerData::OnApplicationQuit() { SaveData(); }

// ---- hearts

void PlayerData::ChangeHP(int num) {
    // Added in 64 bits so that a huge num cannot overflow before the clamp: 2 hearts plus
    // 2147483647 ends at HPMax.
    const int64_t hp = static_cast<int64_t>(baseData.HP) + num;
    baseData.HP = static_cast<int32_t>(std::clamp<int64_t>(hp, Const::HPMin, Const::HPMax));
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_CHANGE_HP, baseData.HP);
}

void PlayerData::CheckHPMinimum() {
    if (baseData.HP <= 0) ChangeHP(1);
}

// ---- materials

int PlayerData::GetSourceNum(uint32_t id) { return sourceData.SourceNumData[id]; }

void PlayerData::ObtainSource(uint32_t id, int num) {
    if (num < 0) {
        MDebug::LogError("获得道具数量错误：" + std::to_string(num));
        return;
    }
    sourceData.AddSourceNum(id, num);
    // Without a TaskManager the material is still given and only the task progress is skipped. A
    // num of 0 passes too and is reported like any other.
    if (TaskManager* tasks = TaskManager::Instance()) tasks->TaskSourceData(id, num);
    ProgressLinks::Analytics("propsGet", id, num);
}

bool PlayerData::ConsumeSource(uint32_t id, int num, bool /*needTip*/) {
    if (num < 0) {
        MDebug::LogError("消耗道具数量错误：" + std::to_string(num));
        return false;
    }
    // Tested before anything changes, so spending cannot push a count below zero: with 5 in stock,
    // 6 is refused and 5 leaves 0. The lookup adds an unknown id with 0, even when the answer is
    // false.
    if (GetSourceNum(id) < num) return false;
    sourceData.AddSourceNum(id, -num);
    // Tasks receive the change as a negative number, while analytics gets the positive amount.
    if (TaskManager* tasks = TaskManager::Instance()) tasks->TaskSourceData(id, -num);
    ProgressLinks::Analytics("propsUse", id, num);
    return true;
}

void PlayerData::AddSettlementHaul(const std::vector<ResDrop>& materials, uint32_t chestId) {
    auto& config = Config::ConfigManger::Instance();
    // Materials without a row are skipped silently, and a negative count is rejected inside
    // ObtainSource; neither stops the rest of the haul.
    for (const ResDrop& m : materials)
        if (config.GetData<Config::SourceData>(m.SourceID)) ObtainSource(m.SourceID, m.SourceNum);
    if (chestId != 0 && config.GetData<Config::ChestData>(chestId)) AddChest(chestId);
    // ObtainSource does not request a save itself, so the whole haul is covered by this one
    // request.
    SaveSoon();
}
