#include "screens/MenuScreenWidgets.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/ChestItem.h"
#include "screens/TaskDailyItem.h"

void RegisterMenuScreenWidgets() {
    engine::ComponentRegistry::Register<ChestItem>("ChestItem");
    engine::ComponentRegistry::Register<TaskDailyItem>("TaskDailyItem");
}
