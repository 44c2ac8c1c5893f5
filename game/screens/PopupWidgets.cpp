#include "screens/PopupWidgets.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/AgeTip.h"
#include "screens/HintItem.h"
#include "screens/SourceItem.h"

void RegisterPopupWidgets() {
    engine::ComponentRegistry::Register<HintItem>("HintItem");
    engine::ComponentRegistry::Register<SourceItem>("SourceItem");
    engine::ComponentRegistry::Register<AgeTip>("AgeTip");
}
