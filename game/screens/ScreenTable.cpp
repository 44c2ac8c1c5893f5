// The game's screen classes, by class name: one line per screen class.
#include "framework/screens/UIManager_GetUIClass.h"
#include "developer/TestUI.h"

namespace UIFramework::Internal {

void FillGameScreenTypes(std::map<std::string, UIFactory>& types) {
    for (auto entry : {
             ScreenEntry<TestUI>(),
         })
        types.insert(std::move(entry));
}

}  // namespace UIFramework::Internal
