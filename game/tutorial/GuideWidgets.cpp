/*
 * Enters the guide components in the engine's component registry, each under the name of its
 * class. The names are what ties a template's text to a C++ type.
 */
#include "tutorial/GuideWidgets.h"

#include "engine/assets/ComponentRegistry.h"
#include "tutorial/GuideMaskController.h"
#include "tutorial/GuideMaskLayer.h"
#include "tutorial/GuideLineData.h"
#include "tutorial/GuideLineShaderController.h"
#include "tutorial/GuideLineSteps.h"
#include "tutorial/GuideLockDelay.h"

void RegisterGuideWidgets() {
    engine::ComponentRegistry::Register<GuideMaskController>("GuideMaskController");
    engine::ComponentRegistry::Register<GuideMaskLayer>("GuideMaskLayer");
    engine::ComponentRegistry::Register<GuideLineShaderController>("GuideLineShaderController");
    engine::ComponentRegistry::Register<GuideLockDelay>("GuideLockDelay");
    // Each concrete guide has an entry of its own. A new guide class needs a line here too, with
    // the exact name its template uses, before a component of that type can be made by name.
    engine::ComponentRegistry::Register<GuideLineData>("GuideLineData");
    engine::ComponentRegistry::Register<GuideLineLevel1>("GuideLineLevel1");
    engine::ComponentRegistry::Register<GuideLineLevel2>("GuideLineLevel2");
    engine::ComponentRegistry::Register<GuideLineTask>("GuideLineTask");
    engine::ComponentRegistry::Register<GuideLineChest>("GuideLineChest");
    engine::ComponentRegistry::Register<GuideLineSmithy>("GuideLineSmithy");
    engine::ComponentRegistry::Register<GuideLineSmithyWeapon>("GuideLineSmithyWeapon");
    engine::ComponentRegistry::Register<GuideLineUseWeapon>("GuideLineUseWeapon");
    engine::ComponentRegistry::Register<GuideLineLevelX>("GuideLineLevelX");
}
