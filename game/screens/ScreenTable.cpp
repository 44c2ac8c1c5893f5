// The game's screen classes, by class name: one line per screen class.
#include "framework/screens/UIManager_GetUIClass.h"
#include "developer/TestUI.h"
#include "screens/AgeTipUI.h"
#include "screens/BagUI.h"
#include "screens/DialogueUI.h"
#include "screens/GameUI.h"
#include "screens/HeadUI.h"
#include "screens/HintUI.h"
#include "screens/LevelUI.h"
#include "screens/MenuUI.h"
#include "screens/MessageBoxUI.h"
#include "screens/RewardUI.h"
#include "screens/SettingUI.h"
#include "screens/SkillTipUI.h"
#include "screens/SmithyUI.h"
#include "screens/ChestPavilionUI.h"
#include "screens/ChestDetailUI.h"
#include "screens/InnUI.h"
#include "screens/SettlementUI.h"
#include "screens/GameEndUI.h"
#include "screens/InGameSourceUI.h"
#include "tutorial/GuideUI.h"
#include "tutorial/MainLineGuideUI.h"

namespace UIFramework::Internal {

// Adds the game's screens to the factory map the caller passes in. insert leaves an existing key
// alone, so a name already in the map keeps its earlier factory and a class listed twice has no
// further effect. A new screen needs both its include above and an entry in this list.
void FillGameScreenTypes(std::map<std::string, UIFactory>& types) {
    // The entries must all have the same type, or auto can't deduce the list. Elements of an
    // initializer list are const, so entry is taken by value; that copy is what can be moved into
    // the map.
    for (auto entry : {
             // The order of these entries has no effect on the result as long as their names
             // differ, since the map sorts by key.
             ScreenEntry<TestUI>(),
             ScreenEntry<HintUI>(),
             ScreenEntry<MessageBoxUI>(),
             ScreenEntry<DialogueUI>(),
             ScreenEntry<RewardUI>(),
             ScreenEntry<SettingUI>(),
             ScreenEntry<AgeTipUI>(),
             ScreenEntry<GameUI>(),
             ScreenEntry<SkillTipUI>(),
             ScreenEntry<HeadUI>(),
             ScreenEntry<MenuUI>(),
             ScreenEntry<LevelUI>(),
             ScreenEntry<SmithyUI>(),
             ScreenEntry<BagUI>(),
             ScreenEntry<ChestPavilionUI>(),
             ScreenEntry<ChestDetailUI>(),
             ScreenEntry<InnUI>(),
             ScreenEntry<SettlementUI>(),
             ScreenEntry<GameEndUI>(),
             ScreenEntry<InGameSourceUI>(),
             ScreenEntry<GuideUI>(),
             ScreenEntry<MainLineGuideUI>(),
         })
        types.insert(std::move(entry));
}

}  // namespace UIFramework::Internal
