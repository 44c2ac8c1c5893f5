/*
 * Links each elite's name to a maker that returns a new piece on every call; the piece still needs
 * Init before it can play. The strings are lookup keys and must match the names used in data.
 */
#include "units/elite/EliteKinds.h"

#include <memory>

#include "board/BossFactory.h"
#include "engine/assets/ComponentRegistry.h"
#include "units/elite/Elite_1.h"
#include "units/elite/Elite_2.h"
#include "units/elite/Elite_Snow.h"
#include "units/elite/SnakeSpit.h"

namespace GameLogic {

void RegisterEliteKinds() {
    BossFactory::RegisterBoss("Elite_1", [] { return std::make_unique<Elite_1>(); });
    BossFactory::RegisterBoss("Elite_2", [] { return std::make_unique<Elite_2>(); });
    BossFactory::RegisterBoss("Elite_Snow", [] { return std::make_unique<Elite_Snow>(); });
    engine::ComponentRegistry::Register<SnakeSpit>("SnakeSpit");
}

}  // namespace GameLogic
