/*
 * Binds the registry name of each pop-up component to its C++ class, so a class can be renamed
 * without touching its templates as long as the string stays.
 */
#include "screens/PopupWidgets.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/AgeTip.h"
#include "screens/HintItem.h"
#include "screens/SettlementAwardItem.h"
#include "screens/SourceItem.h"

void RegisterPopupWidgets() {
    engine::ComponentRegistry::Register<HintItem>("HintItem");
    engine::ComponentRegistry::Register<SourceItem>("SourceItem");
    engine::ComponentRegistry::Register<AgeTip>("AgeTip");
    // The level result screen's award row.
    engine::ComponentRegistry::Register<SettlementAwardItem>("SettlementAwardItem");
}
