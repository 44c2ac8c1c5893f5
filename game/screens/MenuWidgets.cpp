/*
 * Ties each component name used by the menu cell templates to a C++ class, so a string here must
 * match the template's spelling.
 */
#include "screens/MenuWidgets.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/BagEquipItem.h"
#include "screens/WeaponEffect.h"
#include "screens/WeaponItem.h"

void RegisterMenuWidgets() {
    engine::ComponentRegistry::Register<WeaponItem>("WeaponItem");
    engine::ComponentRegistry::Register<WeaponEffect>("WeaponEffect");
    engine::ComponentRegistry::Register<BagEquipItem>("BagEquipItem");
}
