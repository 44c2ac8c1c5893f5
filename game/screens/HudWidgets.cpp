/*
 * Enters four component classes in the registry under their class names, the same strings that
 * GameUI_GoalTipItem and IGSUI_SourceFlyItem return from TypeName().
 */
#include "screens/HudWidgets.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/GameUI_FightBtnState.h"
#include "screens/GameUI_GoalTipItem.h"
#include "screens/IGSUI_SourceFlyItem.h"
#include "screens/IGSUI_SourceNumItem.h"

void RegisterHudWidgets() {
    engine::ComponentRegistry::Register<GameUI_FightBtnState>("GameUI_FightBtnState");
    engine::ComponentRegistry::Register<GameUI_GoalTipItem>("GameUI_GoalTipItem");
    engine::ComponentRegistry::Register<IGSUI_SourceNumItem>("IGSUI_SourceNumItem");
    engine::ComponentRegistry::Register<IGSUI_SourceFlyItem>("IGSUI_SourceFlyItem");
}
