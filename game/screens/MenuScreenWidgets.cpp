/*
 * Ties each widget's name string to its C++ type in the component registry; a string has to match
 * the name a template uses, so renaming a class does not by itself call for a new string.
 */
#include "screens/MenuScreenWidgets.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/BagEquipItem.h"
#include "screens/ChestItem.h"
#include "screens/TaskDailyItem.h"
#include "screens/WeaponEffect.h"
#include "screens/WeaponItem.h"

void RegisterMenuScreenWidgets() {
    engine::ComponentRegistry::Register<ChestItem>("ChestItem");
    engine::ComponentRegistry::Register<TaskDailyItem>("TaskDailyItem");
    engine::ComponentRegistry::Register<WeaponItem>("WeaponItem");
    engine::ComponentRegistry::Register<WeaponEffect>("WeaponEffect");
    engine::ComponentRegistry::Register<BagEquipItem>("BagEquipItem");
}
