/*
 * Reads a weapon's remaining uses and formats them against its full value: 7 left of a Durability
 * of 20 gives "7/20".
 */
#include "screens/WeaponDurability.h"

#include "Config/EquipData.h"
#include "progress/PlayerData.h"

namespace WeaponDurability {

int Left(uint32_t weaponId) {
    const PlayerData* player = PlayerData::Instance();
    return player ? player->GetWeaponDurability(weaponId) : 0;
}

std::string Text(const Config::EquipData& row) { return std::to_string(Left(row.ID)) + "/" + std::to_string(row.Durability); }

}  // namespace WeaponDurability
