// The game's screen classes, by class name: one line per screen class.
#include "framework/UIManager_GetUIClass.h"

namespace UIFramework::Internal {

void FillGameScreenTypes(std::map<std::string, UIFactory>& types) {
    (void)types;
}

}  // namespace UIFramework::Internal
