#pragma once
// The developer scene "menu-screens": the game's scene with a column of buttons under
// "/UIRoot/BottomCanvas/MenuScreensScene/": Chests (queues chests 1, 2 and 3), ChestPavilion and
// Inn, each opening its screen over the column (their close buttons come back to it).
#include "engine/core/Component.h"

namespace engine {
class Scene;
}

class MenuScreensScene : public engine::Component {
public:
    static constexpr const char* NAME = "menu-screens";

    static void Build(engine::Scene& scene);
    std::string TypeName() const override { return "MenuScreensScene"; }

    static void AddChests();
    static void ShowChestPavilion();
    static void ShowInn();
};
