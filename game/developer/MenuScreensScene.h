#pragma once
// The developer scene "menu-screens": the game's scene with a column of buttons under
// "/UIRoot/BottomCanvas/MenuScreensScene/": Chests (queues chests 1, 2 and 3), ChestPavilion and
// Inn, each opening its screen over the column (their close buttons come back to it); Sample
// (gives the player a sample stock: materials, weapons 101 and 103 forged and equipped, 103 worn
// down to 2), Smithy (opens "SmithyUI") and Bag (opens "BagUI" as the main menu would).
#include "engine/core/Component.h"

namespace engine {
class Scene;
}

class MenuScreensScene : public engine::Component {
public:
    static constexpr const char* NAME = "menu-screens";

    static void Build(engine::Scene& scene);
    std::string TypeName() const override { return "MenuScreensScene"; }
    // The game's main menu opens on the same canvas; it is kept below the column.
    void LateUpdate() override;

    static void AddChests();
    static void ShowChestPavilion();
    static void ShowInn();
    static void GiveSample();
    static void ShowSmithy();
    static void ShowBag();
};
