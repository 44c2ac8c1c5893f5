#pragma once
// What the player's weapon has left of its durability, as the bag, the smithy and the in-level
// weapon bar read and show it.
#include <cstdint>
#include <string>

namespace Config {
class EquipData;
}

namespace WeaponDurability {

// Uses the weapon `weaponId` has left; 0 without player data or without the weapon.
int Left(uint32_t weaponId);
// "{left}/{full}" for the weapon of `row`, full being the row's Durability.
std::string Text(const Config::EquipData& row);

}  // namespace WeaponDurability
