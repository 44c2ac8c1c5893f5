#pragma once
// The developer scene "screens": the game's scene with a column of buttons under
// "/UIRoot/BottomCanvas/ScreensScene/", one per pop-up screen, each opening its screen with
// sample data: Hint ("获得#tu_zuanshi#×3"), MessageBox ("确定"/"算了", each answer logs), Dialogue
// (three lines), Reward (two materials and a chest, doubled), AgeTip (through the AgeTip
// component) and Setting; at the right edge Win, Lose and End for the level result screens.
//
// A narrow column at the left sets up the player's progress for trying the equipment skills in a level
// on the same data directory: Weapons (forge and equip 101, 102, 103), Weapons2 (104, 201, 103),
// GuideDone (main-line guides finished, progress 9) and Hearts1 (one heart left).
#include <cstdint>
#include <initializer_list>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

class ScreensScene : public engine::Component {
public:
    static constexpr const char* NAME = "screens";
    static constexpr const char* kHintText = "获得#tu_zuanshi#×3";

    static void Build(engine::Scene& scene);
    // A button of a developer column: a blue plate of 520 x 130 at height y with its label (the
    // label never catches touches); the action runs on a click.
    static engine::GameObject* AddButton(engine::Scene& scene, engine::GameObject* column, const char* name, const char* label, float y,
                                         void (*action)());
    std::string TypeName() const override { return "ScreensScene"; }
    // The game's main menu opens on the same canvas; it is kept below the panel, which stays tappable.
    void LateUpdate() override;
    // Moves the main menu's view below `panel` when it lies above it (developer panels call it).
    static void KeepMenuBelow(engine::Transform* panel);

    // What each button does.
    static void ShowHint();
    static void ShowMessageBox();
    static void ShowDialogue();
    static void ShowReward();
    static void ShowSetting();
    // The level result screens: a won first pass (materials 2 x3 and 3 x2, chest 1, every goal
    // gained), a loss, the end of the game.
    static void ShowWin();
    static void ShowLose();
    static void ShowEnd();
    // Adds Win, Lose and End to the scene's column, at its right edge.
    static void BuildResultButtons(engine::Scene& scene, engine::GameObject* column);

    // The progression column's actions.
    static void EquipWeapons();
    static void EquipWeapons2();
    static void FinishMainLineGuide();
    static void SetHeartsToOne();

private:
    static void BuildProgressColumn(engine::Scene& scene, engine::GameObject* column);
    // Forges each weapon not owned yet (full durability) and equips each one not equipped.
    static void ForgeAndEquip(std::initializer_list<uint32_t> ids);
};
