// The weapon operations of PlayerData.
#include <algorithm>
#include <string>

#include "Config/ConfigManger.h"
#include "Config/EquipData.h"
#include "framework/states/MDebug.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "progress/PlayerData.h"
#include "progress/PlayerManager.h"
#include "progress/ProgressLinks.h"
#include "progress/RedPointManager.h"

namespace {

bool Contains(const std::vector<uint32_t>& list, uint32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

const Config::EquipData* EquipRow(uint32_t id) { return Config::ConfigManger::Instance().GetData<Config::EquipData>(id); }

}  // namespace

// Owning a weapon means having a durability entry, so a weapon worn down to 0 is still owned.
bool PlayerData::HasWeapon(uint32_t id) const { return equipData.WeaponDurability.ContainsKey(id); }

// 0 stands both for a worn-out weapon and for one not owned; HasWeapon tells them apart.
int PlayerData::GetWeaponDurability(uint32_t id) const {
    const int32_t* d = equipData.WeaponDurability.TryGetValue(id);
    return d ? *d : 0;
}

bool PlayerData::isUsedWeapon(uint32_t id) const { return Contains(equipData.UsedWeaponList, id); }

bool PlayerData::HasTipWeaponUnlock(uint32_t id) const { return Contains(equipData.TipWeaponUnlock, id); }

void PlayerData::SetTipWeaponUnlock(uint32_t id) {
    // The test keeps the list free of duplicates, so this may be called each time the unlock is
    // shown.
    if (!HasTipWeaponUnlock(id)) equipData.TipWeaponUnlock.push_back(id);
}

// Forging an owned weapon again keeps its present durability and ignores val.
void PlayerData::CreateWeapon(uint32_t id, int val) {
    if (HasWeapon(id)) {
        MDebug::Log("重复打造");
    } else {
        equipData.WeaponDurability.Add(id, val);
    }
    MessageCenter::SendMessage(MessageID::UI_WEAPON_HAS_CHANGE, id);
    ProgressLinks::Analytics("WeaponBuild", id);
    // A forged weapon no longer asks for the smithy's attention.
    if (RedPointManager* dots = RedPointManager::Instance()) dots->UpdateSmithy();
    SaveSoon();
}

// List and slots change together: the list holds the order of equipping, the slots hold the
// positions. With slots 1, 2, 3 equipped in that order, adding 4 drops 1 from the list and puts 4
// in its slot, giving 4, 2, 3. With fewer than three equipped, replaced stays 0 and the search
// finds the first empty slot.
void PlayerData::UseWeapon(uint32_t id) {
    auto& list = equipData.UsedWeaponList;
    auto& slots = equipData.UsedWeapon;
    if (Contains(list, id)) {
        MDebug::Log("数据错误 重复装备id = " + std::to_string(id));
    } else {
        list.push_back(id);
        uint32_t replaced = 0;
        if (list.size() > 3) {
            replaced = list.front();
            list.erase(list.begin());
        }
        auto slot = std::find(slots.begin(), slots.end(), replaced);
        if (slot != slots.end()) {
            // The position is taken before the old id is zeroed, so the new weapon lands in the
            // slot just freed and not in some other one.
            const auto index = slot - slots.begin();
            if (replaced != 0) {
                // The pushed-out weapon is unequipped first, so its skin does not stay on the hero.
                std::replace(slots.begin(), slots.end(), replaced, 0u);
                PlayerManager::Instance().UnloadEquipment(replaced);
            }
            slots[static_cast<size_t>(index)] = id;
        }
    }
    // Also runs for a weapon that was already equipped, which makes it the latest sword again if
    // it is a sword.
    PlayerManager::Instance().UpdateLatestEquipment(id);
    MessageCenter::SendMessage(MessageID::UI_WEAPON_USE_CHANGE, id);
}

void PlayerData::UnloadWeapon(uint32_t id) {
    auto& list = equipData.UsedWeaponList;
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) {
        list.erase(it);
        // The slot is set to 0 and not erased, which keeps three slots and leaves the other
        // weapons in place.
        std::replace(equipData.UsedWeapon.begin(), equipData.UsedWeapon.end(), id, 0u);
    } else {
        MDebug::Log("数据错误 卸下id = " + std::to_string(id));
    }
    // Comes after the slot is cleared, because UnloadEquipment looks through the weapons still in
    // use for another sword to show.
    PlayerManager::Instance().UnloadEquipment(id);
    MessageCenter::SendMessage(MessageID::UI_WEAPON_USE_CHANGE, id);
}

void PlayerData::ChangeWeaponDurability(uint32_t id, int changeval) {
    int32_t* durability = equipData.WeaponDurability.TryGetValue(id);
    if (!durability) return;
    if (const Config::EquipData* row = EquipRow(id)) {
        // Added in 64 bits so that a large change cannot overflow before the clamp. With 10 left
        // of 50, -15 gives 0 and +100 gives 50. The inner max keeps the upper bound from falling
        // below 0, which std::clamp requires.
        const int64_t next = static_cast<int64_t>(*durability) + changeval;
        *durability = static_cast<int32_t>(std::clamp<int64_t>(next, 0, std::max(0, row->Durability)));
        MessageCenter::SendMessage(MessageID::UI_WEAPON_DURABILITY_CHANGE, id);
    }
    // A change of 0 takes the repair branch. Wear does not ask for a save here, a repair does.
    if (changeval < 0) {
        ProgressLinks::Analytics("WeaponUse", id, ProgressLinks::CurLevelID());
    } else {
        ProgressLinks::Analytics("WeaponRepair", id);
        SaveSoon();
    }
}

// Walks the config rows that recover by themselves and fills up those the player owns; weapons not
// owned are skipped, so none is added.
void PlayerData::AutoRecoverWeaponDurability() {
    const auto* table = Config::ConfigManger::Instance().GetConfig<Config::EquipDataConfig>();
    if (!table) return;
    for (const Config::EquipData* row : table->GetDatasAutoRecover()) {
        int32_t* durability = equipData.WeaponDurability.TryGetValue(row->ID);
        if (!durability) continue;
        *durability = row->Durability;
        MessageCenter::SendMessage(MessageID::UI_WEAPON_DURABILITY_CHANGE, row->ID);
    }
}
