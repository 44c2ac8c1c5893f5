#pragma once
// The developer scene "screens": the game's scene with a column of buttons under
// "/UIRoot/BottomCanvas/ScreensScene/", one per pop-up screen, each opening its screen with
// sample data: Hint ("获得#tu_zuanshi#×3"), MessageBox ("确定"/"算了", each answer logs), Dialogue
// (three lines), Reward (two materials and a chest, doubled), AgeTip (through the AgeTip
// component) and Setting.
#include "engine/core/Component.h"

namespace engine {
class Scene;
}

class ScreensScene : public engine::Component {
public:
    static constexpr const char* NAME = "screens";
    static constexpr const char* kHintText = "获得#tu_zuanshi#×3";

    static void Build(engine::Scene& scene);
    std::string TypeName() const override { return "ScreensScene"; }
    // The game's main menu opens on the same canvas; the panel stays drawn (and tapped) above it.
    void LateUpdate() override;

    // What each button does.
    static void ShowHint();
    static void ShowMessageBox();
    static void ShowDialogue();
    static void ShowReward();
    static void ShowSetting();
};
